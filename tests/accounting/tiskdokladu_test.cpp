// The accounting document prints' own decisions: payment orders, template
// elements, the VAT number and the pictures.
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include "documents/obchod/qrplatba.h"
#include "accounting/tiskdokladu.h"
#include "books/dotazyoknem.h"
#include "platform/ui.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"

// Checks four decision functions of document printing by calling them directly on small in-memory
// inputs, without a print run. PolozkyPrikazu turns selection entries into number pairs or refuses
// the list, and TiskElementu answers print, don't print or no opinion for a template element.
// DicFaktury picks a VAT number from the global TH002, while ObrazSestavy returns a picture or a
// null image. The tests share no data of their own, but TH002 belongs to the whole program, so the
// test that fills it also resets it.
TEST(TiskDokladu, PaymentOrderItems)
{
    const auto p = PolozkyPrikazu({QStringLiteral("1++25"), QStringLiteral("12++1234")});
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(*p, (QList<QPair<int, int64_t>>{{1, 25}, {12, 1234}}));
    // Each entry breaks one rule: a single plus, an empty half, a letter, trailing text, or a
    // number out of range. The first number may be 12 but not 0 or 100, the second 1234 but not
    // 10000.
    for (const char* zla : {"1+25", "++25", "1++", "x++25", "1++25')--", "100++1", "1++10000", "0++5"})
        EXPECT_FALSE(PolozkyPrikazu({QLatin1String(zla)}).has_value()) << zla;
}

TEST(TiskDokladu, ElementsOfTheInvoiceTemplate)
{
    MemTable d(QStringLiteral("DATTISK"));
    d.addField(QStringLiteral("NAZEV"), MemFieldType::String, 40);
    d.addField(QStringLiteral("FAKTCELK"), MemFieldType::Currency);
    d.addField(QStringLiteral("FORMAUHR"), MemFieldType::String, 1);
    d.Open();
    d.Append();
    d.FieldByName("NAZEV").setAsString(QStringLiteral("STORNO Alfa"));
    d.FieldByName("FAKTCELK").setAsCurrency(Currency::fromInt(-10));
    d.FieldByName("FORMAUHR").setAsString(QStringLiteral("Z"));
    d.Post();
    MemTable bez(QStringLiteral("JINA"));
    bez.addField(QStringLiteral("X"), MemFieldType::String, 1);
    bez.Open();
    // In tisk an empty optional means the function gives no decision: the id is unknown, there is
    // no table, or the table lacks the needed fields, as bez does.
    const struct {
        const char* id;
        const MemTable* data;
        bool cary;
        std::optional<bool> tisk;
    } pripady[] = {
        {"CARA", &d, true, true},        {"CARA", &d, false, false},     {"KONECFA", &d, false, true},
        {"KONECFA", &d, true, false},    {"STORNO", &d, false, true},    {"DOBROPIS", &d, false, true},
        {"FAKTURA", &d, false, false},   {"ZALOHOVA", &d, false, true},  {"DANDOKL", &d, false, false},
        {"STORNO", &bez, false, std::nullopt}, {"FAKTURA", &bez, false, std::nullopt},
        {"DANDOKL", nullptr, false, std::nullopt}, {"JINY", &d, false, std::nullopt},
    };
    for (const auto& p : pripady) {
        // Starts as true so that a write by the function would show; of the ids tried here only
        // AAA clears it.
        bool hlava = true;
        EXPECT_EQ(TiskElementu(QLatin1String(p.id), p.data, p.cary, hlava), p.tisk) << p.id;
        EXPECT_TRUE(hlava);
    }
    bool hlava = true;
    EXPECT_EQ(TiskElementu(QStringLiteral("AAA"), &d, false, hlava), true);
    EXPECT_FALSE(hlava);
    // "STORNO" counts only in the first ten characters.
    d.Edit();
    // "Alfa Beta " fills exactly ten characters, so STORNO begins at the eleventh and no longer
    // counts.
    d.FieldByName("NAZEV").setAsString(QStringLiteral("Alfa Beta STORNO"));
    d.Post();
    EXPECT_EQ(TiskElementu(QStringLiteral("STORNO"), &d, false, hlava), false);
}

TEST(TiskDokladu, VatNumberOfAnExportInvoice)
{
    TH002.DIC = QStringLiteral("CZ12345678");
    TH002.DICSK = QStringLiteral("SK2020123456");
    EXPECT_EQ(DicFaktury(QStringLiteral("79")), QStringLiteral("SK2020123456"));
    EXPECT_EQ(DicFaktury(QStringLiteral("71")), QStringLiteral("SK2020123456"));
    EXPECT_EQ(DicFaktury(QString()), QStringLiteral("CZ12345678"));
    EXPECT_EQ(DicFaktury(QStringLiteral("1")), QStringLiteral("CZ12345678"));
    // A lone 7 still gets the domestic number: 79 and 71 select DICSK, so the first digit by
    // itself does not decide.
    EXPECT_EQ(DicFaktury(QStringLiteral("7")), QStringLiteral("CZ12345678"));
    TH002 = TH002Rec{};
}

TEST(TiskDokladu, PicturesOfTheTemplate)
{
    TDotazyOknem okno;   // a refused QR code is told with a message box
    UdajeQrPlatby platba{.iban = QStringLiteral("CZ6508000000192000145399"),
                         .bic = QString(),
                         .faktCelk = Currency::fromInt(100),
                         .mena = QStringLiteral("CZK"),
                         .varSym = QStringLiteral("1"),
                         .faktura = QStringLiteral("1")};
    // The lower-case name draws the code just as the upper-case one is recognised below, so letter
    // case must not matter.
    EXPECT_FALSE(ObrazSestavy(QStringLiteral("qrplatba"), &platba, false, okno).isNull());
    // A list of invoices keeps the element's own content (the paint box draws one code per invoice).
    EXPECT_TRUE(ObrazSestavy(QStringLiteral("QRPLATBA"), &platba, true, okno).isNull());
    {
        // an account with wrong check digits: no code, and the user is told why
        ui::Responder odpovedi;
        // A copy, so that platba keeps its valid account for the negative amount check further
        // down.
        UdajeQrPlatby chybna = platba;
        chybna.iban = QStringLiteral("CZ6608000000192000145399");
        EXPECT_TRUE(ObrazSestavy(QStringLiteral("QRPLATBA"), &chybna, false, okno).isNull());
        EXPECT_TRUE(odpovedi.saw(QStringLiteral("QR platbu nelze vytisknout. IBAN účtu není platný: CZ6608000000192000145399")))
            << odpovedi.texts().join(QLatin1Char('|')).toStdString();
    }
    // The account is valid here, so the negative amount alone is what suppresses the code.
    platba.faktCelk = Currency::fromInt(-100);
    EXPECT_TRUE(ObrazSestavy(QStringLiteral("QRPLATBA"), &platba, false, okno).isNull());
    QTemporaryDir tmp;
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::red);
    const QString f = tmp.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(png.save(f));
    // A name that is not a known picture is taken as a file path, and the image keeps its own size
    // of 4 by 4.
    EXPECT_EQ(ObrazSestavy(f, nullptr, false, okno).size(), QSize(4, 4));
    EXPECT_TRUE(ObrazSestavy(tmp.filePath(QStringLiteral("chybi.png")), nullptr, false, okno).isNull());
    EXPECT_TRUE(ObrazSestavy(QStringLiteral("JINY"), nullptr, false, okno).isNull());
}
