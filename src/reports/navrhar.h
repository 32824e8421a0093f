#pragma once
// The template designer's entry: the report opens it on itself. The designer
// window is not built yet; until it is, opening it answers "cancelled"
// (anything but ui::Ok) unless a designer has been installed here.
#include <functional>

class TSestavaTyp;

// Binds the designer to the report, shows it modally and answers its modal
// result (ui::Ok when the user finished editing).
using DesignerHook = std::function<int(TSestavaTyp& sestava, bool ProEdit, bool Design)>;
void setDesignerHook(DesignerHook hook);
int SpustNavrhar(TSestavaTyp& sestava, bool ProEdit, bool Design);

// The waiting window "Čekejte prosím," while the designer opens; the
// designer hides it when it is ready (a second SkryjLogo does nothing).
void ZobrazLogo();
void SkryjLogo();
