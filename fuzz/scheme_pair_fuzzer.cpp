// A scheme pair with a journal and files left by an earlier save, in a folder of its own:
// Open either takes the pair or raises a message, and a pair it refuses whose elements file can
// be read gives what the salvage rules keep, which Open takes; then Save and Open again give the
// same tables byte for byte, leave only the pair beside the other files, and touch nothing
// outside.
#include "fuzz/fuzz_folder.h"
#include "model/salvage.h"
#include "model/scheme_codec.h"
#include "model/scheme_files.h"
#include "platform/run_error.h"

#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

const char *const Leftovers[] = {".P.ob.77.old",  ".P.lin.77.old", ".P.ob.77.new",
                                 ".P.lin.77.new", ".P.ob.old",     ".P.saving.x"};

void check(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "failed: %s\n", what);
        std::abort();
    }
}

std::string contents(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The files of the pair, the journal and the leftovers, each there or not as the input says.
void writeFiles(FuzzedDataProvider &input, const fuzzing::FuzzFolder &folder) {
    for (const char *name : {"P.ob", "P.lin", ".P.saving"})
        if (input.ConsumeBool())
            fuzzing::writeFile(folder.file(name), input.ConsumeRandomLengthString(2000));
    for (const char *name : Leftovers)
        if (input.ConsumeBool())
            fuzzing::writeFile(folder.file(name), input.ConsumeRandomLengthString(2000));
    fuzzing::writeFile(folder.file("other.txt"), "other");
}

// The salvage rules raise when what they keep is not what Open takes: that ends the run.
model::Scheme openOr(const model::SchemeLocation &location, const model::Scheme &fallback) {
    try {
        return model::OpenScheme(location, model::Scheme());
    } catch (const platform::RunError &) {
    }
    const model::PairFiles pair = model::readPair(location);
    if (!pair.elements.bytes)
        return fallback;
    const model::Salvaged kept = model::salvagePair(pair);
    model::Scheme scheme;
    model::decodeElements(kept.elements, scheme);
    model::decodeLinks(kept.links, scheme);
    return scheme;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const fuzzing::FuzzFolder folder;
    folder.clear();
    FuzzedDataProvider input(data, size);
    writeFiles(input, folder);
    model::SchemeLocation location;
    location.SetSchemeName(QString::fromStdString(folder.file("P.ob")));
    model::Scheme fallback;
    fallback.ElementCount = 1;
    fallback.Elements[1].X = 40;
    model::Scheme scheme = openOr(location, fallback);
    check(scheme.ElementCount <= model::MaxElements && scheme.LinkCount <= model::MaxLinks,
          "counts within the tables");
    model::SaveScheme(location, scheme);
    model::Scheme reopened = model::OpenScheme(location, model::Scheme());
    check(model::encodeElements(reopened) == model::encodeElements(scheme), "same elements");
    check(model::encodeLinks(reopened) == model::encodeLinks(scheme), "same links");
    check(contents(folder.file("other.txt")) == "other", "other file kept");
    for (const auto &entry : std::filesystem::directory_iterator(folder.path())) {
        std::string name = entry.path().filename().string();
        check(name == "P.ob" || name == "P.lin" || name == "other.txt" || name == ".P.ob.old" ||
                  name == ".P.saving.x",
              "only the pair left beside other files");
    }
    return 0;
}
