// The text of an RTF document as a reader sees it: markup and its
// destinations left out, paragraphs kept, characters of the code page and
// Unicode escapes decoded; bytes that are no RTF come back as text.
#include <gtest/gtest.h>
#include "platform/rtf.h"

TEST(RtfText, MarkupGoesTheTextStays)
{
    struct Pripad {
        const char* rtf;
        const char* text;
    };
    const Pripad pripady[] = {
        {"{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}{\\colortbl ;\\red0\\green0\\blue128;}"
         "\\pard\\f0\\fs20 \\b Tu\\'e8n\\'fd\\b0\\par dal\\'9a\\'ed\\par}",
         "Tučný\ndalší"},
        {"{\\rtf1\\ansi\\uc1 \\u269?esky \\u8364?}", "česky €"},
        {"{\\rtf1 {\\*\\generator Writer;}{\\info{\\title T}}A\\tab B\\line C}", "A\tB\nC"},
        {"{\\rtf1 \\{ z\\'e1vorky \\} a \\\\ lom\\'edtko}", "{ závorky } a \\ lomítko"},
        {"{\\rtf1\\ansi\\ansicpg1252 caf\\'e9\\par\\par}", "café"},
        {"{\\rtf1 nedokon\\", "nedokon"},
        {"Prostý text bez značek", "Prostý text bez značek"},
    };
    for (const Pripad& p : pripady) EXPECT_EQ(rtf::text(QByteArray(p.rtf)), QString::fromUtf8(p.text)) << p.rtf;
    // a plain text in the Windows code page
    EXPECT_EQ(rtf::text(QByteArray("\x9alechta")), QString::fromUtf8("šlechta"));
}
