#pragma once
// The test host of the trade document frame: a plain window that embeds a
// TFrameSF0 over in-memory buffers of a document (head, lines, the copy
// source of the Insert and F4 keys, the item state) as a book window does, on
// a fresh installation with a few items, stock cards, firms and VAT types.
// Tests pick the line table, set the frame up as the owner would, and then
// type into the real widgets.
#include <gtest/gtest.h>
#include <QString>
#include <QWidget>
#include <memory>
#include "platform/memtable/memtable.h"
#include "documents/obchod/framesf0.h"
#include "documents/ts003.h"
#include "support/uzivatel.h"

namespace db { class Database; }

namespace obchodtest {

// Field definitions of the buffers. The lines of an issued invoice come from
// the template's H024 plus the editor's own columns; the other line tables
// arrive with later books, so their buffers are declared here with the
// columns the frame reads.
void DefinujRadky(MemTable& t, const QString& tab);
void DefinujHlavu(MemTable& t, const QString& tab);
void DefinujStav(MemTable& t);

// The owner of a frame: its buffers, terms record and the frame itself.
class OknoDokladu : public QWidget {
public:
    // Builds the buffers for line table `tab`, embeds the frame (the order
    // frame with `objednavka`) and binds it.
    explicit OknoDokladu(const QString& tab, bool objednavka = false, QWidget* parent = nullptr);
    ~OknoDokladu() override;

    MemTable hlava{QStringLiteral("HLAVA")};
    MemTable radky;
    MemTable radkyF4;
    MemTable stav{QStringLiteral("STAV")};
    TS003Rec s003;
    TFrameSF0* frame = nullptr;
    int prepocty = 0;   // how often the lines' after-post handler ran

    // Starts a new document (one head row, no lines) or a correction.
    void zacni(bool novy = true);
    // Appends and posts one line with these values (field name → value).
    void pridejRadek(const std::vector<std::pair<QString, QVariant>>& hodnoty);
};

// The fixture: the fresh installation, its data and one host window.
class RamecTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::UzivatelskyProgram> program;
    std::unique_ptr<OknoDokladu> okno;
    TFrameSF0* frame = nullptr;

    // Out of line, where the saved settings' type is complete.
    RamecTest();
    ~RamecTest() override;
    void SetUp() override;
    void TearDown() override;

    // Opens the host window for line table `tab`, shown and active, a new document started.
    OknoDokladu& otevri(const QString& tab, int vyska = 900, bool objednavka = false);
    db::Database& data();
    QStringList zpravy() { return program->odpovedi().texts(); }
    static void zpracuj() { testsupport::UzivatelskyProgram::zpracujUdalosti(); }

private:
    struct Ulozene;
    std::unique_ptr<Ulozene> ulozene_;
};

// The fixture of line entry: a document of the line table with the three VAT
// rates 12, 21 and 10 %, typed into as a user types into the lines grid.
class RadkyRamceTest : public RamecTest {
protected:
    OknoDokladu& otevriRadky(const QString& tab);
    // Puts the lines grid on column `pole` of the line being entered.
    void naSloupec(const QString& pole);
    // Types `text` into the current cell (the first key opens its editor).
    void napis(const QString& text);
    void enter(Qt::KeyboardModifiers m = Qt::NoModifier);
    void napisAEnter(const QString& text)
    {
        napis(text);
        enter();
    }
    // The field of the grid's current column, and values of the current line.
    QString sloupec() const;
    QString pole(const char* p) const { return okno->radky.FieldByName(QLatin1String(p)).AsString(); }
    Currency castka(const char* p) const { return okno->radky.FieldByName(QLatin1String(p)).AsCurrency(); }
};

// The fresh installation's data of these tests: items A1 "Šroub", B2 "Matice",
// C3 "Zařízení", D4 "O'NEIL", P5 "Práce" (hours, 15 %), cards of warehouse 1,
// firms 1 "ALFA" and 2 "BETA", VAT types of the three rates and the special regimes.
void vlozZakladniData(db::Database& d);

} // namespace obchodtest
