/*
 * Runs the library check and expects success, nothing listed as missing and no messages shown.
 */
#include <gtest/gtest.h>
#include "platform/ui.h"
#include "shell/knihovny.h"

TEST(Libraries, LinkedPdfAndBarcodeLibrariesAnswer)
{
    ui::Responder r;
    QStringList missing;
    EXPECT_TRUE(KontrolaKnihoven(&missing));
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_TRUE(r.messages().empty());
}
