// The line fill runs without the frame: what an item's marks require it asks
// through the questions its caller gives, and no message box opens.
#include <QVariantMap>
#include "books/provadecukonu.h"
#include "documents/obchod/radekpolozky.h"
#include "documents/obchod/ramec_fixture.h"
#include "platform/memtable/memtable.h"
#include "support/prostredi.h"

using namespace obchodtest;

namespace {

using NaplneniRadkuTest = RamecTest;

// Answers every question with one answer and keeps the texts.
class Odpovedi final : public TDotazyUkonu {
public:
    explicit Odpovedi(bool ano) : ano_(ano) {}
    // The second argument does not influence the answer; the text is kept before answering, so
    // refused questions are recorded too.
    bool Otazka(const QString& text, bool) override
    {
        texty << text;
        return ano_;
    }
    // Notices go into the same list as questions, so comparing the whole list also proves that no
    // notice was given.
    void Oznameni(const QString& text) override { texty << text; }
    QStringList texty;

private:
    bool ano_;
};

} // namespace

TEST_F(NaplneniRadkuTest, AnItemNotToBeUsedIsAskedAboutThroughTheCallersQuestions)
{
    // The mark is put both into the stored item and into the picked row below, so the two agree.
    testsupport::proved(data(), QStringLiteral("update S010 set POZNAMKA1 = 'nepoužívat' where CISLO = 'C3'"));
    const QVariantMap vybrany{{QStringLiteral("CISLO"), QStringLiteral("C3")}, {QStringLiteral("NAZEV"), QStringLiteral("Zařízení")},
                              {QStringLiteral("MJ"), QStringLiteral("ks")},   {QStringLiteral("SKLAD"), 1},
                              {QStringLiteral("POZNAMKA1"), QStringLiteral("nepoužívat")}};
    const QString otazka = QStringLiteral("POZOR ! Položka je označena \"NEPOUŽÍVAT\" !\rOpravdu chcete použít tuto položku ?");
    for (const bool ano : {false, true}) {
        SCOPED_TRACE(ano);
        MemTable radky;
        // The columns are defined first, then the table is opened and a line appended; the fields
        // set afterwards come from that definition.
        DefinujRadky(radky, QStringLiteral("H024"));
        radky.Open();
        radky.Append();
        // The number is in the line before the fill, as if typed. That is why an empty CISLO after
        // a refusal shows it was cleared, not just left unfilled.
        radky.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("C3"));
        TS003Rec s003;
        obchod::KontextRadku k;
        k.tabA2 = QStringLiteral("H024");
        k.S003 = &s003;
        Odpovedi odpovedi(ano);
        // The picked row is passed as a look-up function; a column missing from the map gives an
        // invalid QVariant.
        const obchod::VysledekRadku v =
            obchod::NaplnRadek(radky, [&](const QString& p) { return vybrany.value(p); }, k, odpovedi);
        // Exactly one question, whichever way it is answered.
        EXPECT_EQ(odpovedi.texty, QStringList{otazka});
        EXPECT_EQ(v.vyplneno, ano);
        EXPECT_EQ(radky.FieldByName(QStringLiteral("CISLO")).AsString().trimmed(), ano ? QStringLiteral("C3") : QString());
        EXPECT_EQ(radky.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed(), ano ? QStringLiteral("Zařízení") : QString());
    }
    // Checked after both answers: the question went to the caller's object and none reached the
    // program's message boxes.
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}
