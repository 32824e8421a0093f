// The list of orders issued as the book draws it: late terms and
// confirmations, settled and partly delivered orders, framework orders and
// the advice of book 9 in their colours; the partly delivered set read
// whenever the list opens.
#include <QTableView>
#include "books/kresleniseznamu.h"
#include "books/seznamknihy.h"
#include "platform/programtime.h"
#include "shared/context/cteni.h"
#include "shared/journal/log.h"
#include "stock/objednavkyv/barvyobjv.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/forms32_prikazy.h"

namespace objv = stock::objednavkyv;

namespace {

// Draws the cells of the order list: the base delegate fills the style option, then the row's
// values go to BarvaBunkyObjednavkyV, whose answer is laid over it. The row values come from the
// book's data set at paint time; only the partly delivered set is kept here, refilled by the
// opened handler below.
class KresleniObjednavekV : public TKresleniSeznamu {
public:
    explicit KresleniObjednavekV(TFormS32* kniha) : TKresleniSeznamu(kniha), s32_(kniha) {}

    QSet<int64_t> castecne;

    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base call comes first because it fills the option; run later, it could overwrite the
        // colours set below.
        TKresleniSeznamu::initStyleOption(o, i);
        objv::BunkaObjednavkyV b;
        b.pole = pole(i);
        static const QSet<QString> barevne{QStringLiteral("TERMIN"), QStringLiteral("DATPOTVRZ"), QStringLiteral("DATVYRIZ"),
                                           QStringLiteral("NAZEVDO"), QStringLiteral("DATAVIZA")};
        // Other columns keep the base drawing and skip the row reads, which would otherwise run
        // for every painted cell.
        if (!barevne.contains(b.pole)) return;
        const int r = i.row();
        b.vybrana = o->state.testFlag(QStyle::State_Selected);
        // The set is keyed by number, so a text such as "512 " is trimmed and looked up as 512; an
        // empty one becomes 0.
        b.castecne = castecne.contains(text(r, "EVIDCIS").trimmed().toLongLong());
        b.kniha = text(r, "KNIHA").trimmed().toInt();
        b.druhObj = text(r, "DRUHOBJ").trimmed();
        b.cisloObj = text(r, "CISLOOBJ").trimmed();
        b.termin = hodnota(r, "TERMIN").toDate();
        b.datPotvrz = hodnota(r, "DATPOTVRZ").toDate();
        b.datVyriz = hodnota(r, "DATVYRIZ").toDate();
        b.datAviza = hodnota(r, "DATAVIZA").toDate();
        const objv::BarvaObjednavkyV c = objv::BarvaBunkyObjednavkyV(b, programtime::today());
        if (c.tucne) o->font.setBold(true);
        if (c.text.isValid()) {
            o->palette.setColor(QPalette::Text, c.text);
            // A selected row takes its text colour from HighlightedText, so without this the
            // colour would vanish on selection.
            o->palette.setColor(QPalette::HighlightedText, c.text);
        }
        if (c.pozadi.isValid()) o->backgroundBrush = c.pozadi;
    }

private:
    QVariant hodnota(int radek, const char* p) const
    {
        // A column absent from the data set gives an empty QVariant, which toDate() turns into an
        // invalid date.
        const int f = s32_->pFIBDataSet1->fieldIndex(QLatin1String(p));
        return f < 0 ? QVariant() : s32_->pFIBDataSet1->value(radek, f);
    }
    TFormS32* s32_;
};

} // namespace

void PridejBarvyS32(TFormS32& k)
{
    if (!k.DBGrid1) return;
    auto* kresleni = new KresleniObjednavekV(&k);
    k.DBGrid1->setItemDelegate(kresleni);
    QObject::connect(k.pFIBDataSet1, &TSeznamKnihy::opened, &k, [kresleni] {
        try {
            // The set is replaced only after the read succeeds; on an exception the previous one
            // stays and the error is just logged.
            kresleni->castecne = VCteniFirmy([](db::Transaction& tr) { return objv::CastecneDodaneV(tr); });
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("TFormS32.CastPokryti: ") + QString::fromUtf8(e.what()));
        }
    });
}
