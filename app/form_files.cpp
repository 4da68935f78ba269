// The file commands: New, Open, Save and Save as.
#include "app/tform1.h"

namespace app {

// TODO: empty the scheme.
void TForm1::BitBtn1Click() {}

// TODO: open a scheme.
void TForm1::BitBtn2Click() {}

// TODO: save the scheme.
void TForm1::BitBtn3Click() {}

// TODO: save the scheme under a new name.
void TForm1::BitBtn4Click() {}

} // namespace app
