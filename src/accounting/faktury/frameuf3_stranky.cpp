// The pages of the invoice frame below its head: the totals under the lines,
// the delivery and reference fields with the payment state, the postal
// address with the VIES check and the customer's registered address, and
// the upper and lower texts of the printed invoice.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include "accounting/faktury/frameuf3.h"

namespace {

// Builds the lower tabs of the invoice frame by creating widgets at fixed pixel positions and
// tying most of them to a named column of the invoice head. The page builders go through edit()
// for fields that take input and zobraz() for fields that only show a value, while adresa() and
// skupinaSouctu() hold the blocks used on more than one page. TabSheetA11, TabSheetA21 and
// PageControlA1 are used without being created here, so they must exist before these methods run.
// The tabs stand in the order in which the builders call addTab().
const QColor kPenezniZelena(192, 220, 192);

} // namespace

// The five rows of an address (name, its addition, street, town with postal
// code, country) from row `y` on: the edits "DBEdit<pismeno>01".."05" (and
// "..04B" for the postal code) over the head columns of prefix `predpona`.
void TFrameUF3::adresa(QWidget* s, char pismeno, const char* predpona, int x, int y, int r)
{
    // Each field gets its object name and its column from the same call: with pismeno 'B',
    // predpona "DOD", y 8 and r 26, the postal code becomes DBEditB04B over DODPSC at x + 195, 8 +
    // 3 * 26 = 86.
    const auto pole = [&](const char* cislo, const char* sloupec, int dx, int radek, int sirka) {
        // Starting from a QByteArray makes + append the letter; a bare literal plus a char would
        // be pointer arithmetic.
        const QByteArray jmeno = QByteArray("DBEdit") + pismeno + cislo;
        const QByteArray nazev = QByteArray(predpona) + sloupec;
        edit(s, jmeno.constData(), nazev.constData(), x + dx, y + radek * r, sirka);
    };
    pole("01", "NAZEV1", 0, 0, 260);
    pole("02", "NAZEV2", 0, 1, 260);
    pole("03", "ULICE", 0, 2, 260);
    // Town and postal code share one row: 190 wide, a gap of 5 and 65 more add up to the 260 of
    // the other rows.
    pole("04", "MISTO", 0, 3, 190);
    pole("04B", "PSC", 195, 3, 65);
    pole("05", "ZEME", 0, 4, 260);
}

// A totals group: the basic, reduced and second reduced band with base, VAT
// and total, their sum, and beside them the amounts outside the bands and
// the invoice total. The group under the lines takes typed bands; the copy
// on "Další údaje" only shows them.
QGroupBox* TFrameUF3::skupinaSouctu(QWidget* rodic, const char* jmeno, bool upravy, int kolik)
{
    // Both variants place their four rows by hand, so kolik sets only the height of the box; a
    // value below 4 would clip the last rows.
    auto* g = new QGroupBox(rodic);
    g->setObjectName(QLatin1String(jmeno));
    // Separate prefixes keep object names distinct when the same column appears in both groups:
    // KCBD2 is DBEditSKCBD2 in the first and DBEditS2KCBD2 in the copy.
    const QString pre = upravy ? QStringLiteral("DBEditS") : QStringLiteral("DBEditS2");
    // The column name doubles as the end of the object name. A field takes input only if the row
    // allows it and the group is the editable one, so passing true in the copy still gives a
    // display field.
    auto pole = [&](const char* p, int x, int y, int w, bool zapis) {
        const QByteArray jm = (pre + QLatin1String(p)).toLatin1();
        return zapis && upravy ? edit(g, jm.constData(), p, x, y, w) : zobraz(g, jm.constData(), p, x, y, w);
    };
    const int xl = 8, xb = 150, xd = 255, xc = 350, xr = 470, xv = 595, r = 24;
    // The first element is spelled as std::pair so that the type of the list can be deduced; the
    // braces after it rely on that.
    for (auto [t, x] : {std::pair{"Základ", xb}, {"DPH", xd}, {"Celkem", xc}}) {
        // The copy has no column of band totals, and its box is 370 wide, so a heading at 350
        // would be cut off.
        if (!upravy && x == xc) continue;
        auto* l = new QLabel(QString::fromUtf8(t), g);
        l->setGeometry(x, 14, 90, 18);
    }
    const int y0 = 34;
    auto* s2 = new QLabel(QStringLiteral("Základní sazba 21%"), g);
    s2->setGeometry(xl, y0 + 2, 140, 20);
    pole("KCBD2", xb, y0, 100, true);
    pole("KCDPH2", xd, y0, 90, true);
    auto* s1 = new QLabel(QStringLiteral("Snížená sazba  15%"), g);
    s1->setGeometry(xl, y0 + r + 2, 140, 20);
    pole("KCBD1", xb, y0 + r, 100, true);
    pole("KCDPH1", xd, y0 + r, 90, true);
    // Slot 0 holds the rate labels of the editable group and slot 1 those of the copy, so a change
    // of rate texts has to reach both slots. The third rate has a single pointer because only the
    // editable group shows that band.
    const int i = upravy ? 0 : 1;
    lblSazba2_[i] = s2;
    lblSazba1_[i] = s1;
    // New labels show the texts they were made with.
    popiskySazeb_.platne = false;
    s2->setObjectName(upravy ? QStringLiteral("LabelSazba2") : QStringLiteral("LabelSazba2B"));
    s1->setObjectName(upravy ? QStringLiteral("LabelSazba1") : QStringLiteral("LabelSazba1B"));
    if (!upravy) {
        popisek(g, QStringLiteral("Celková částka"), xl, y0 + 2 * r, 140);
        pole("FAKTCELK", xb, y0 + 2 * r, 100, false);
        pole("MENA", xd, y0 + 2 * r, 45, false);
        popisek(g, QStringLiteral("Celkem Kč"), xl, y0 + 3 * r, 140);
        pole("KCCELC", xb, y0 + 3 * r, 100, false);
        // With kolik 4 the height is 34 + 4 * 24 + 8 = 138. Fixing the size also resizes the box
        // at once, which vytvorDalsiUdaje() needs when it reads height() to place the next group.
        g->setFixedSize(370, y0 + kolik * r + 8);
        return g;
    }
    pole("KCCEL2", xc, y0, 100, false);
    pole("KCCEL1", xc, y0 + r, 100, false);
    lblSazba3_ = new QLabel(QStringLiteral("2.snížená sazba 10%"), g);
    lblSazba3_->setObjectName(QStringLiteral("LabelSazba3"));
    lblSazba3_->setGeometry(xl, y0 + 2 * r + 2, 140, 20);
    pole("KCBD3", xb, y0 + 2 * r, 100, true);
    pole("KCDPH3", xd, y0 + 2 * r, 90, true);
    pole("KCCEL3", xc, y0 + 2 * r, 100, false);
    popisek(g, QStringLiteral("CELKEM"), xl, y0 + 3 * r, 140);
    pole("KCBD", xb, y0 + 3 * r, 100, false);
    pole("KCDPH", xd, y0 + 3 * r, 90, false);
    pole("KCDCEL", xc, y0 + 3 * r, 100, false);
    popisek(g, QStringLiteral("Netýká se DPH"), xr, y0, 120);
    pole("KCND", xv, y0, 100, true);
    popisek(g, QStringLiteral("Osvobozeno od DPH"), xr, y0 + r, 120);
    pole("KCOSVOB", xv, y0 + r, 100, false);
    popisek(g, QStringLiteral("Zaokrouhlení"), xr, y0 + 2 * r, 120);
    pole("KCZAOK", xv, y0 + 2 * r, 100, false);
    popisek(g, QStringLiteral("Celková částka"), xr, y0 + 3 * r, 120);
    pole("FAKTCELK", xv, y0 + 3 * r, 100, true);
    pole("MENA", xv + 105, y0 + 3 * r, 45, false);
    // Only the height is fixed here, so the page layout remains free to stretch the width.
    g->setFixedHeight(y0 + kolik * r + 8);
    return g;
}

void TFrameUF3::vytvorSoucty()
{
    // The page must already have a layout, since the group is added through it without a check.
    GroupSoucty = skupinaSouctu(TabSheetA11, "GroupSoucty", true, 4);
    TabSheetA11->layout()->addWidget(GroupSoucty);
}

// "Další údaje": delivery address and references on the left, the
// representative, centre, job order, contact and payment references in the
// middle, the totals and the payment state on the right.
void TFrameUF3::vytvorDalsiUdaje()
{
    // The page starts without a parent and is handed to the tab widget by addTab() at the end,
    // which takes ownership. It has no layout, so every child needs explicit coordinates.
    TabSheetA12 = new QWidget;
    TabSheetA12->setObjectName(QStringLiteral("TabSheetA12"));
    QWidget* s = TabSheetA12;
    const int x1 = 8, e1 = 130, x2 = 410, e2 = 535, r = 26;
    // The number beside each text is its row and must agree with the multiple of r used by the
    // matching field; rows 0 to 4 belong to adresa().
    const std::pair<const char*, int> levy[] = {{"Adresa dodání", 0}, {"Dodatek názvu", 1}, {"Ulice, č.p.", 2},
                                                {"Obec / PSČ", 3}, {"Země", 4}, {"Způsob dopravy", 5},
                                                {"Objednávka/Znak", 6}, {"Výdejka / dod.list", 7}};
    for (const auto& [t, i] : levy) popisek(s, QString::fromUtf8(t), x1, 8 + i * r, 120);
    adresa(s, 'B', "DOD", e1, 8, r);
    // The fields continue directly below the five address rows, at 8 + 5 * 26 = 138.
    edit(s, "DBEditB06", "ZPUSDOPR", e1, 8 + 5 * r, 260);
    edit(s, "DBEditB07", "CISLOOBJ", e1, 8 + 6 * r, 200);
    edit(s, "DBEditB07B", "ZNAK", e1 + 205, 8 + 6 * r, 55);
    zobraz(s, "DBEditB08", "DOKLAD", e1, 8 + 7 * r, 100);
    edit(s, "DBEditB08B", "DODLIST", e1 + 105, 8 + 7 * r, 155);
    const std::pair<const char*, int> stredni[] = {{"Obchod.zástupce", 0}, {"Středisko", 1}, {"Zakázka", 2},
                                                   {"Jméno / telefon", 3}, {"Var.sym/koef.kurzu", 4},
                                                   {"Doklad číslo", 5}, {"Email", 6}, {"Číslo účtu / směr", 7}};
    for (const auto& [t, i] : stredni) popisek(s, QString::fromUtf8(t), x2, 8 + i * r, 125);
    edit(s, "DBEditB11", "KODOZ", e2, 8, 45);
    zobraz(s, "DBEditB11B", "NAZEVOZ", e2 + 50, 8, 200);
    edit(s, "DBEditB12", "STRED", e2, 8 + r, 45);
    zobraz(s, "DBEditB12B", "NAZEVSTRED", e2 + 50, 8 + r, 200);
    edit(s, "DBEditB13", "ZAKAZKA", e2, 8 + 2 * r, 90);
    zobraz(s, "DBEditB13B", "NAZEVZAK", e2 + 95, 8 + 2 * r, 155);
    edit(s, "DBEditB14", "JMENO1", e2, 8 + 3 * r, 130);
    edit(s, "DBEditB14B", "TEL1", e2 + 135, 8 + 3 * r, 115);
    edit(s, "DBEditB15", "VARSYM", e2, 8 + 4 * r, 130);
    edit(s, "DBEditB15B", "KOEFKURZU", e2 + 135, 8 + 4 * r, 115);
    edit(s, "DBEditB16", "PUVDOKLAD", e2, 8 + 5 * r, 250);
    edit(s, "DBEditB17", "EMAIL", e2, 8 + 6 * r, 250);
    edit(s, "DBEditB18", "BAUCET2", e2, 8 + 7 * r, 190);
    edit(s, "DBEditB18B", "BASMER2", e2 + 195, 8 + 7 * r, 55);

    GroupSoucty2 = skupinaSouctu(s, "GroupSoucty2", false, 4);
    // The middle column ends at 535 + 250 = 785, so 800 leaves a gap of 15.
    GroupSoucty2->move(800, 0);
    GroupStavUhrad = new QGroupBox(QStringLiteral(" Stav úhrad: "), s);
    GroupStavUhrad->setObjectName(QStringLiteral("GroupStavUhrad"));
    // The top follows the real height of the totals group, 138 + 4 = 142, so this box moves down
    // by itself if that group grows.
    GroupStavUhrad->setGeometry(800, GroupSoucty2->height() + 4, 370, 8 * 24 + 30);
    QWidget* g = GroupStavUhrad;
    const char* popisky[] = {"Datum poslední úhrady", "Celkem uhrazeno Kč", "Celkem uhrazeno CM", "Kurzový rozdíl CM",
                             "Zbývá uhradit Kč", "Zbývá uhradit CM", "Upomínka", "Účet pohl."};
    // The bound 8, the factor 8 in the group height and the number of texts belong together; a new
    // row means changing all three.
    for (int i = 0; i < 8; ++i) popisek(g, QString::fromUtf8(popisky[i]), 8, 20 + i * 24, 150);
    zobraz(g, "DBEditC01", "DATZAPL", 165, 20, 100);
    zobraz(g, "DBEditC02", "KCZAPL", 165, 20 + 24, 120);
    zobraz(g, "DBEditC03", "CMZAPL", 165, 20 + 2 * 24, 120);
    zobraz(g, "DBEditC04", "KRCM", 165, 20 + 3 * 24, 120);
    // The two remaining amounts have no head column, hence nullptr, and their widgets are kept in
    // members so that a value can be put into them directly.
    edZbyvaKc_ = zobraz(g, "EditZbyvaKc", nullptr, 165, 20 + 4 * 24, 120);
    edZbyvaCM_ = zobraz(g, "EditZbyvaCM", nullptr, 165, 20 + 5 * 24, 120);
    zobraz(g, "DBEditC07", "UPOMINKA", 165, 20 + 6 * 24, 40);
    zobraz(g, "DBEditC08", "UCETUC", 165, 20 + 7 * 24, 70);
    PageControlA1->addTab(TabSheetA12, QStringLiteral("Další údaje"));
}

// "Poštovní adresa": the address the invoice is sent to with the buttons
// that fill it, the result of the VIES check and the registered address.
void TFrameUF3::vytvorAdresu()
{
    TabSheetA13 = new QWidget;
    TabSheetA13->setObjectName(QStringLiteral("TabSheetA13"));
    QWidget* s = TabSheetA13;
    const int x1 = 8, e1 = 120, r = 26;
    const char* popisky[] = {"Adresa - název", "Dodatek názvu", "Ulice, čp.", "Obec / PSČ", "Země"};
    for (int i = 0; i < 5; ++i) popisek(s, QString::fromUtf8(popisky[i]), x1, 8 + i * r, 110);
    adresa(s, 'D', "ADR", e1, 8, r);
    const char* tlacitka[] = {"Sídlo firmy", "Poštovní adresa", "Adresa dodání", "Vymazat adresu"};
    // Pointers to the members let the loop store each button in its own field. The order must
    // match the texts above, because position alone decides which member gets which caption.
    QPushButton** cile[] = {&btnAdr1, &btnAdr2, &btnAdr3, &btnAdr4};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(tlacitka[i]), s);
        b->setObjectName(QStringLiteral("btnAdr%1").arg(i + 1));
        // Without a focus policy a click leaves the focus in the field being edited, and Tab
        // passes over the buttons.
        b->setFocusPolicy(Qt::NoFocus);
        // The steps of 96 put the last button at 296 to 388, just short of the groups that begin
        // at 400.
        b->setGeometry(x1 + i * 96, 8 + 5 * r + 6, 92, 24);
        *cile[i] = b;
    }

    GroupVIES = new QGroupBox(QStringLiteral("Kontrola VIES"), s);
    GroupVIES->setObjectName(QStringLiteral("GroupVIES"));
    GroupVIES->setGeometry(400, 0, 420, 4 * 24 + 28);
    const char* vies[] = {"Kontrolované DIČ", "Datum kontroly", "Identifikátor", "VIES - název"};
    for (int i = 0; i < 4; ++i) popisek(GroupVIES, QString::fromUtf8(vies[i]), 8, 20 + i * 24, 120);
    zobraz(GroupVIES, "DBEditE01", "VIES_DIC", 130, 20, 150);
    zobraz(GroupVIES, "DBEditE02", "VIES_DATUM", 130, 20 + 24, 150);
    zobraz(GroupVIES, "DBEditE03", "VIES_IDENT", 130, 20 + 2 * 24, 280);
    zobraz(GroupVIES, "DBEditE04", "VIES_NAZEV", 130, 20 + 3 * 24, 280);

    GroupOdberatel = new QGroupBox(QStringLiteral("Adresa odběratele"), s);
    GroupOdberatel->setObjectName(QStringLiteral("GroupOdberatel"));
    // The VIES box is 4 * 24 + 28 = 124 high, so this one starts at 128.
    GroupOdberatel->setGeometry(400, GroupVIES->height() + 4, 420, 5 * 24 + 28);
    QWidget* g = GroupOdberatel;
    const char* odb[] = {"Obchodní název", "Dodatek názvu", "Adresa - ulice", "Místo / PSČ", "Země"};
    for (int i = 0; i < 5; ++i) popisek(g, QString::fromUtf8(odb[i]), 8, 20 + i * 24, 120);
    // These columns carry no prefix, so edits here go to other columns than the ADR ones on the
    // left. The rows are written out because adresa() fixes its width at 260, while these are 280:
    // 205 + 5 + 70 for town and postal code.
    edit(g, "DBEditF01", "NAZEV1", 130, 20, 280);
    edit(g, "DBEditF02", "NAZEV2", 130, 20 + 24, 280);
    edit(g, "DBEditF03", "ULICE", 130, 20 + 2 * 24, 280);
    edit(g, "DBEditF04", "MISTO", 130, 20 + 3 * 24, 205);
    edit(g, "DBEditF04B", "PSC", 340, 20 + 3 * 24, 70);
    edit(g, "DBEditF05", "ZEME", 130, 20 + 4 * 24, 280);
    PageControlA1->addTab(TabSheetA13, QStringLiteral("Poštovní adresa"));
}

// The texts printed above and below the lines.
void TFrameUF3::vytvorTexty()
{
    // The cast is unchecked, so the page must really carry a QVBoxLayout; addWidget() with a
    // stretch factor needs that type.
    auto* l = static_cast<QVBoxLayout*>(TabSheetA21->layout());
    auto memo = [&](const QString& popis, const char* jmeno, const char* pole) {
        l->addWidget(new QLabel(popis, TabSheetA21));
        auto* m = new QPlainTextEdit(TabSheetA21);
        m->setObjectName(QLatin1String(jmeno));
        // The column name travels on the widget itself, since ZapisMemo() is handed only the memo
        // and a flag.
        m->setProperty("pole", QLatin1String(pole));
        // The palette is copied, changed in one role and set back, so the other colours stay as
        // they were.
        QPalette p = m->palette();
        p.setColor(QPalette::Base, kPenezniZelena);
        m->setPalette(p);
        m->installEventFilter(this);
        // textChanged also fires when code sets the text, so filling a memo from a record reaches
        // ZapisMemo() as typing does. The pointer m is captured by value because the connection
        // outlives this call.
        connect(m, &QPlainTextEdit::textChanged, this, [this, m] { ZapisMemo(m, false); });
        // Both memos have stretch 1 and the labels none, so the memos share the spare height
        // equally.
        l->addWidget(m, 1);
        return m;
    };
    DBMemoA1 = memo(QStringLiteral("Horní text"), "DBMemoA1", "TEXT1");
    DBMemoA2 = memo(QStringLiteral("Dolní text"), "DBMemoA2", "TEXT2");
    PageControlA1->addTab(TabSheetA21, QStringLiteral("Texty"));
}
