#include "reports/navrhar.h"
#include <QPointer>
#include "platform/ui.h"
#include "reports/navrh/formlogo.h"

namespace {
DesignerHook& designerHook()
{
    static DesignerHook hook;
    return hook;
}
} // namespace

void setDesignerHook(DesignerHook hook) { designerHook() = std::move(hook); }

int SpustNavrhar(TSestavaTyp& sestava, bool ProEdit, bool Design)
{
    // Waits for the template designer window: without one the edit is cancelled.
    if (!designerHook()) return ui::Cancel;
    return designerHook()(sestava, ProEdit, Design);
}

namespace {
// The logo while it is shown (a guard: it empties itself when the window goes).
QPointer<TFormLogo>& logo()
{
    static QPointer<TFormLogo> okno;
    return okno;
}
} // namespace

void ZobrazLogo()
{
    if (logo()) return;
    logo() = new TFormLogo;
    logo()->show();
    logo()->repaint();
}

void SkryjLogo()
{
    // a second call after the window is gone does nothing
    if (!logo()) return;
    logo()->hide();
    delete logo().data();
}
