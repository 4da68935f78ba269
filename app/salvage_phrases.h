#pragma once

#include "model/salvage.h"

#include <QString>

#include <vector>

// What Open What Can Be Read says, in the window's language.
namespace app::phrases {

// The error box's button.
QString openWhatCanBeRead();
// The status strip's result: "Opened what can be read of BAD.ob: 2 elements, 1 link".
QString openedWhatCanBeRead(const QString &file, int elementCount, int linkCount);
// The box that follows: a heading naming the elements file, then the first of the steps, one
// line each; all of them are in salvageSteps.
QString leftOut(const QString &file, const std::vector<model::SalvageStep> &steps);
// Each step on a line of its own, naming the file (without its folder) and the record:
// "BAD.lin, record 3: left out, it joins elements 4 and 7 of 2".
QString salvageSteps(const std::vector<model::SalvageStep> &steps);

} // namespace app::phrases
