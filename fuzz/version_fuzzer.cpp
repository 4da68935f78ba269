// A kept version's file and a name beside it in a pair's folder of the store: reading the file
// either raises a message or gives contents that, kept again, read back the same, and whose
// scheme is within the tables or refused; the store lists only the names it gives, each inside
// the pair's folder, and never fails on another.
#include "fuzz/fuzz_folder.h"
#include "model/version_store.h"
#include "platform/run_error.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

void check(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "failed: %s\n", what);
        std::abort();
    }
}

// A name a folder can hold: no separator, no zero byte, never "." or "..".
std::string folderName(FuzzedDataProvider &input) {
    std::string name = input.ConsumeRandomLengthString(80);
    std::erase(name, '/');
    std::erase(name, '\0');
    return name.empty() || name == "." || name == ".." ? std::string("x") : name;
}

void checkRead(const std::string &path, const model::VersionStore &store) {
    model::VersionContents contents;
    try {
        contents = model::readVersion(path);
    } catch (const platform::RunError &) {
        return;
    }
    try {
        model::Scheme scheme = model::schemeOfVersion(contents);
        check(scheme.ElementCount <= model::MaxElements && scheme.LinkCount <= model::MaxLinks,
              "counts within the tables");
    } catch (const platform::RunError &) {
    }
    try {
        store.keep(contents);
    } catch (const platform::RunError &) {
        return; // a name the file system refuses, or one too large for the cap
    }
    std::vector<model::StoredVersion> kept = store.versions(contents.pairName);
    check(!kept.empty(), "a kept version is listed");
    model::VersionContents again = model::readVersion(kept.back().path);
    check(again.pairName == contents.pairName && again.elements == contents.elements &&
              again.links == contents.links,
          "kept again, it reads the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const fuzzing::FuzzFolder folder;
    folder.clear();
    FuzzedDataProvider input(data, size);
    const model::VersionStore store(folder.file("versions"), {.perPair = 3, .totalBytes = 1 << 16});
    const std::string pairFolder = folder.file("versions/%2Fp");
    std::filesystem::create_directories(pairFolder);
    const std::string name = folderName(input);
    fuzzing::writeFile(pairFolder + "/" + name, input.ConsumeRemainingBytesAsString());
    for (const model::StoredVersion &version : store.versions("/p"))
        check(std::filesystem::path(version.path).parent_path() == pairFolder,
              "versions only inside the pair's folder");
    checkRead(pairFolder + "/" + name, store);
    return 0;
}
