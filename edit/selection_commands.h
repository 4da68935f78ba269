#pragma once

#include "edit/arranging.h"
#include "edit/edit_context.h"
#include "model/fragment.h"
#include "model/geometry.h"

#include <optional>

namespace edit {

// The commands on the selection, each one step of the history when it changes the tables:
// Save enabled and the canvas repainted then. A command that finds nothing to act on changes
// nothing and repaints nothing.

// Every element and link in use becomes the selection; false when that changed nothing.
bool selectEverything(const EditContext &context);
// The selection becomes empty; false when it was.
bool clearSelection(const EditContext &context);

// Moves the selected elements by one grid step in a direction (dx, dy of -1, 0 or 1).
// Consecutive nudges of the same selection are one step. A centre that would leave the
// integers raises "Integer overflow" and nothing moves.
void nudgeSelection(const EditContext &context, int dx, int dy);

void alignSelection(const EditContext &context, Alignment alignment);
void distributeSelection(const EditContext &context, Spread spread);

// The selected elements and the links between them; empty with no element selected.
model::Fragment selectedFragment(const EditContext &context);

// Adds the fragment one grid step right and down from where it was, or centred at the pointer
// when there is one, as a step of this kind (paste or duplicate); the pasted items become the
// selection. When it does not fit, raises the message saying what the scheme can still take,
// and nothing changes.
void pasteFragment(const EditContext &context, const model::Fragment &fragment,
                   std::optional<model::Point> pointer, StepKind kind);

// Deletes the selection as Delete does but without its question, as a cut step, and returns
// what it held; when a selected element keeps a link that is not selected, shows Delete's
// refusal and returns nothing. Nothing selected, nothing.
std::optional<model::Fragment> cutSelection(const EditContext &context);

} // namespace edit
