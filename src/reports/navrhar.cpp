#include "reports/navrhar.h"
#include "platform/ui.h"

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

// Wait for the designer window, which shows the logo while it opens.
void ZobrazLogo() {}
void SkryjLogo() {}
