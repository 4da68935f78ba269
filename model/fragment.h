#pragma once

#include "model/scheme.h"

#include <QByteArray>

#include <string>

namespace model {

// A piece of a scheme taken onto the clipboard: some elements and the links between them, held
// as a scheme of its own, its link ends numbered within it.
using Fragment = Scheme;

// The clipboard's type of a fragment's records; another running editor, or this one after a
// restart, reads back exactly the same records.
inline constexpr const char *FragmentMimeType = "application/x-scheme-editor-fragment";

// The bytes of that type: a signature, the element count and the link count as one byte
// each, then the element records and the link records as the scheme files hold them.
QByteArray encodeFragment(const Fragment &fragment);

// A fragment's bytes back into records. Anything else (another signature, counts past 20,
// bytes missing or left over, a link end outside the fragment) raises DamagedFragment and
// gives nothing.
Fragment decodeFragment(const QByteArray &bytes);

inline constexpr const char *DamagedFragment = "The clipboard's scheme fragment is damaged";

} // namespace model
