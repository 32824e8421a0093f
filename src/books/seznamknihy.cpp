#include "books/seznamknihy.h"
#include "shared/records/typpole.h"
#include <QBrush>
#include <QDateTime>
#include <QRegularExpression>
#include <QThread>
#include "platform/currency.h"
#include <limits>
#include <stdexcept>
#include "books/nactitabulku.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"

namespace {

// Two values of one field of the list, of its type: <0, 0, >0. Texts are not
// compared here (their order is the database's collation).
int porovnejHodnoty(const QVariant& a, const QVariant& b, MemFieldType t)
{
    switch (t) {
    case MemFieldType::Currency: {
        const int64_t x = qvariant_cast<Currency>(a).raw(), y = qvariant_cast<Currency>(b).raw();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case MemFieldType::SmallInt: case MemFieldType::Integer: case MemFieldType::LargeInt: case MemFieldType::Boolean: {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case MemFieldType::Float: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case MemFieldType::Date: {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case MemFieldType::Time: {
        const QTime x = a.toTime(), y = b.toTime();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case MemFieldType::DateTime: {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    default: return 0;
    }
}

bool porovnatelny(MemFieldType t)
{
    switch (t) {
    case MemFieldType::Currency: case MemFieldType::SmallInt: case MemFieldType::Integer: case MemFieldType::LargeInt:
    case MemFieldType::Boolean: case MemFieldType::Float: case MemFieldType::Date: case MemFieldType::Time:
    case MemFieldType::DateTime:
        return true;
    default: return false;
    }
}

}   // namespace

TSeznamKnihy::TSeznamKnihy(QObject* parent) : QObject(parent) {}

TSeznamKnihy::~TSeznamKnihy()
{
    Close();
}

void TSeznamKnihy::setDatabase(db::Database* database)
{
    Close();
    klicQ_.reset();
    q_.reset();
    tr_.reset();
    db_ = database;
}

void TSeznamKnihy::cekejNaNacteni() const
{
    while (nacita.load()) QThread::msleep(2);
}

void TSeznamKnihy::Open(int prvni)
{
    Close();
    if (!db_) throw std::runtime_error("list without a database");
    if (!tr_) tr_ = std::make_unique<db::Transaction>(*db_, db::Transaction::ReadOnly);
    if (!q_) q_ = std::make_unique<db::Query>(*tr_);
    if (!tr_->active()) tr_->start();
    q_->setSql(SelectSQL.join(QLatin1Char('\n')));
    for (const QString& n : q_->paramNames()) q_->ParamByName(n).setValue(Params.value(n.toUpper()));
    q_->ExecQuery();
    names_.clear();
    types_.clear();
    poradiOtevreni_ = false;
    for (int i = 0; i < q_->fieldCount(); ++i) {
        names_ << q_->fieldName(i);
        types_.push_back(TypPoleDotazu(q_->fieldType(i)));
    }
    {
        std::lock_guard<std::mutex> l(mx_);
        rows_.nastav(*q_);
    }
    active_ = true;
    allFetched_ = false;
    openedAtMs = programtime::msecsSinceEpoch();
    fetchInto(prvni);
    cur_ = RecordCount() > 0 ? 0 : -1;
    emit opened();
    emit currentChanged(cur_);
}

void TSeznamKnihy::Close()
{
    cekejNaNacteni();
    if (q_ && q_->isOpen()) q_->Close();
    if (tr_) tr_->rollbackQuietly();   // the list's read transaction outlives each routine: it runs from Open to Close
    {
        std::lock_guard<std::mutex> l(mx_);
        rows_.vycisti();
    }
    const bool was = active_;
    active_ = false;
    allFetched_ = true;
    cur_ = -1;
    ocas_ = 0;
    if (klicQ_ && klicQ_->isOpen()) klicQ_->Close();
    if (was) emit opened();
}

int TSeznamKnihy::RecordCount() const
{
    std::lock_guard<std::mutex> l(mx_);
    return rows_.pocet();
}

int TSeznamKnihy::fetchInto(int n)
{
    if (allFetched_ || !q_) return 0;
    if (ocas_ > 0) return fetchPredCekajici(n);
    // Rows are gathered outside the lock and handed over in blocks, so that the
    // user-interface thread never waits long for a row it draws.
    constexpr int blok = 2048;
    int pocet = 0;
    TRadkySeznamu::Blok cast;
    auto predej = [&] {
        if (cast.prazdny()) return;
        std::lock_guard<std::mutex> l(mx_);
        rows_.predej(cast);
    };
    while (pocet < n && !q_->Eof()) {
        rows_.nacti(*q_, cast);
        ++pocet;
        ++nactenoRadku_;
        q_->Next();
        if (cast.radku >= blok) predej();
    }
    predej();
    if (q_->Eof()) allFetched_ = true;
    return pocet;
}

int TSeznamKnihy::FetchMore(int n)
{
    if (nacita.load()) return 0;
    const int k = fetchInto(n);
    if (k > 0) emit rowsFetched();
    return k;
}

void TSeznamKnihy::FetchAll()
{
    // Large steps with a notice after each, so that the grid grows while the
    // loader works and the user-interface thread has little to add at a time.
    while (!allFetched_) {
        if (fetchInto(20000) > 0) emit rowsFetched();
    }
}

void TSeznamKnihy::setCurrent(int row)
{
    const int n = RecordCount();
    if (n == 0) row = -1;
    else if (row < 0) row = 0;
    else if (row >= n) row = n - 1;
    if (row == cur_) return;
    cur_ = row;
    emit currentChanged(cur_);
}

void TSeznamKnihy::Next()
{
    if (cur_ + 1 >= RecordCount() && !AllFetched()) FetchMore(100);
    setCurrent(cur_ + 1);
}

int TSeznamKnihy::fieldIndex(const QString& name) const
{
    const QStringView hledane = QStringView(name).trimmed();
    for (int i = 0; i < names_.size(); ++i)
        if (QStringView(names_[i]).compare(hledane, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

MemFieldType TSeznamKnihy::fieldType(int i) const
{
    return types_.at(size_t(i));
}

QVariant TSeznamKnihy::value(int row, int field) const
{
    std::lock_guard<std::mutex> l(mx_);
    return rows_.hodnota(row, field);
}

QString TSeznamKnihy::text(int row, int field) const
{
    if (field < 0 || field >= int(types_.size())) return {};
    return memtable::toText(value(row, field), types_[size_t(field)]);
}

QString TSeznamKnihy::FieldText(const QString& name) const
{
    const int f = fieldIndex(name);
    if (f < 0) throw std::runtime_error(("Field '" + name + "' not found").toStdString());
    return text(cur_, f);
}

QVariant TSeznamKnihy::FieldValue(const QString& name) const
{
    const int f = fieldIndex(name);
    if (f < 0) throw std::runtime_error(("Field '" + name + "' not found").toStdString());
    return value(cur_, f);
}

bool TSeznamKnihy::Locate(const QString& fields, const QStringList& values)
{
    if (!active_) return false;
    if (nacita.load()) cekejNaNacteni();
    std::vector<int> f;
    for (const QString& n : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int i = fieldIndex(n);
        if (i < 0) throw std::runtime_error(("Field '" + n + "' not found").toStdString());
        f.push_back(i);
    }
    if (f.empty() || int(f.size()) > values.size()) return false;
    const auto hledej = [&](int od, int po) {
        for (int r = od; r < po; ++r) {
            bool ok = true;
            for (size_t k = 0; k < f.size() && ok; ++k)
                ok = text(r, f[k]).compare(values[int(k)], Qt::CaseInsensitive) == 0;
            if (ok) return r;
        }
        return -1;
    };
    // The rows already read first: a row just written or corrected is mostly
    // among them (the list reopened on it shows its first screen). Only then
    // the list reads on, a block at a time, and stops at the row: a book of
    // many rows is not read whole to find one near its top.
    int prohledano = 0;
    for (;;) {
        const int n = RecordCount();
        const int r = hledej(prohledano, n);
        if (r >= 0) {
            setCurrent(r);
            return true;
        }
        prohledano = n;
        if (AllFetched()) return false;
        if (fetchInto(prohledano < 1000 ? 1000 : prohledano) > 0) emit rowsFetched();
    }
}

void TSeznamKnihy::removeRow(int row)
{
    {
        std::lock_guard<std::mutex> l(mx_);
        if (row < 0 || row >= rows_.pocet()) return;
        if (row >= rows_.pocet() - ocas_) --ocas_;
        rows_.odeber(row);
    }
    emit rowRemoved(row);
    // The next row takes the deleted one's place, or the one before after the
    // last; whatever a grid did with its own cursor meanwhile.
    const int n = RecordCount();
    cur_ = -2;
    setCurrent(row < n ? row : n - 1);
}

// ---------------------------------------------------------------- a row by its key

bool TSeznamKnihy::nastavPoradi()
{
    // Read once per opening, key fields and order: each row written asks.
    const QString z = KeyFields + QChar(0x1F) + Poradi;
    if (poradiOtevreni_ && z == poradiZ_) return poradiPlati_;
    poradiZ_ = z;
    poradiOtevreni_ = true;
    poradiPlati_ = prectiPoradi();
    return poradiPlati_;
}

bool TSeznamKnihy::prectiPoradi()
{
    poradi_.clear();
    klicPole_.clear();
    for (const QString& n : KeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int i = fieldIndex(n);
        if (i < 0) return false;
        klicPole_.push_back(i);
    }
    if (klicPole_.empty()) return false;
    // Only plain fields of the list, by values whose order is their own: an
    // item "A.FAKTURA DESC NULLS LAST" names FAKTURA.
    static const QRegularExpression polozka(
        QStringLiteral(R"(^\s*(?:[A-Za-z_][A-Za-z0-9_$]*\.)?("?)([A-Za-z_][A-Za-z0-9_$]*)\1(?:\s+(ASC|ASCENDING|DESC|DESCENDING))?(?:\s+NULLS\s+(FIRST|LAST))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QStringList casti = Poradi.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (casti.isEmpty()) return false;
    for (const QString& c : casti) {
        const QRegularExpressionMatch m = polozka.match(c);
        if (!m.hasMatch()) return false;
        PolozkaPoradi p;
        p.pole = fieldIndex(m.captured(2));
        if (p.pole < 0 || !porovnatelny(fieldType(p.pole))) return false;
        p.sestupne = m.captured(3).toUpper().startsWith(QLatin1String("DESC"));
        // The database puts nulls first going up, last going down, unless told.
        p.nullPrvni = m.captured(4).isEmpty() ? !p.sestupne : m.captured(4).toUpper() == QLatin1String("FIRST");
        poradi_.push_back(p);
    }
    return true;
}

int TSeznamKnihy::porovnejSRadkem(const db::Query& q, int row) const
{
    for (const PolozkaPoradi& p : poradi_) {
        const QVariant a = rows_.hodnotaDotazu(q, p.pole), b = value(row, p.pole);
        int c = 0;
        if (a.isNull() || b.isNull()) {
            if (a.isNull() != b.isNull()) c = a.isNull() == p.nullPrvni ? -1 : 1;
        } else {
            c = porovnejHodnoty(a, b, types_[size_t(p.pole)]);
            if (p.sestupne) c = -c;
        }
        if (c != 0) return c;
    }
    return 0;
}

bool TSeznamKnihy::stejnyKlic(const db::Query& q, int row) const
{
    for (int f : klicPole_)
        if (memtable::toText(rows_.hodnotaDotazu(q, f), types_[size_t(f)]).compare(text(row, f), Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

void TSeznamKnihy::vlozBlok(TRadkySeznamu::Blok& b, int pozice)
{
    if (b.prazdny()) return;
    const int pocet = b.radku;
    emit radkyVkladany(pozice, pocet);
    {
        std::lock_guard<std::mutex> l(mx_);
        rows_.predej(b, pozice);
    }
    // The current row stays the same row, further down.
    if (cur_ >= pozice) cur_ += pocet;
    emit radkyVlozeny();
}

int TSeznamKnihy::fetchPredCekajici(int n)
{
    // Rows written after the list was read wait at its end: the rows read on
    // go before them, until the list reaches a waiting row's place; its own
    // copy read from the list's statement is not taken twice.
    int pocet = 0;
    TRadkySeznamu::Blok cast;
    const auto predej = [&] { vlozBlok(cast, RecordCount() - ocas_); };
    while (pocet < n && !q_->Eof()) {
        if (ocas_ > 0) {
            const int cekajici = RecordCount() - ocas_;
            if (stejnyKlic(*q_, cekajici)) {
                predej();
                --ocas_;
                ++pocet;
                ++nactenoRadku_;
                q_->Next();
                continue;
            }
            if (porovnejSRadkem(*q_, cekajici) > 0) {
                predej();
                --ocas_;
                continue;
            }
        }
        rows_.nacti(*q_, cast);
        ++pocet;
        ++nactenoRadku_;
        q_->Next();
    }
    predej();
    if (q_->Eof()) {
        allFetched_ = true;
        ocas_ = 0;
    }
    return pocet;
}

TSeznamKnihy::Zapsany TSeznamKnihy::UkazRadek(const QStringList& hodnoty, bool novy)
{
    if (!active_ || KlicSQL.isEmpty() || !tr_ || !db_) return Zapsany::Nelze;
    if (nacita.load()) cekejNaNacteni();
    if (!nastavPoradi() || int(klicPole_.size()) != hodnoty.size()) return Zapsany::Nelze;
    // Whatever way this ends: a row read but not put into the list takes back
    // the texts it brought, and the key's query is left closed.
    TRadkySeznamu::Blok& radek = klicRadek_;
    struct Uklid {
        TSeznamKnihy& s;
        TRadkySeznamu::Blok& b;
        ~Uklid()
        {
            s.rows_.zahod(b);
            if (s.klicQ_ && s.klicQ_->isOpen()) s.klicQ_->Close();
        }
    } uklid{*this, radek};
    try {
        if (!tr_->active()) tr_->start();
        pripravKlicovyDotaz();
        db::Query& q = *klicQ_;
        if (q.isOpen()) q.Close();
        if (!nastavKlic(q, hodnoty)) return Zapsany::Nelze;
        q.ExecQuery();
        ++klicovychDotazu_;
        if (q.fieldCount() != fieldCount()) return Zapsany::Nelze;
        const std::vector<CisloKlice> cisla = cislaKlice(hodnoty);
        // Called under the lock.
        const auto shoda = [&](int r) { return shodaKlice(r, hodnoty, cisla); };
        // Every row held is looked at, the current one first.
        const auto najdiKopii = [&]() -> int {
            std::lock_guard<std::mutex> l(mx_);
            const int n = rows_.pocet();
            if (cur_ >= 0 && cur_ < n && shoda(cur_)) return cur_;
            for (int r = 0; r < n; ++r)
                if (shoda(r)) return r;
            return -1;
        };
        // A new row (its key handed out once, free when it was written) has
        // no old copy, and the rows held are not looked through for one; a
        // copy found beside where the row sorts (a row written again under
        // the key of one removed since) has them looked through all the same.
        int kopie = novy ? -1 : najdiKopii();
        if (q.Eof()) {
            q.Close();
            if (novy) kopie = najdiKopii();
            if (kopie >= 0) removeRow(kopie);
            return Zapsany::MimoSeznam;
        }
        rows_.nacti(q, radek);
        const int n = RecordCount();
        // Where the row stands: after every row not after it (the rows held
        // are in the list's order), its old copy aside.
        const auto poradiProti = [&](int r) { return porovnejSRadkem(q, r); };
        // The corrected row stays where it was while its neighbours keep it
        // there; the last row read stays only while the rows not read yet,
        // which come after its old values, still come after it.
        const int konecCteni = n - ocas_;
        bool naMiste = false;
        int pozice = -1;
        const auto umisti = [&] {
            naMiste = kopie >= 0;
            if (naMiste && kopie > 0) naMiste = poradiProti(kopie - 1) >= 0;
            if (naMiste && kopie + 1 < n) naMiste = poradiProti(kopie + 1) <= 0;
            if (naMiste && kopie == konecCteni - 1 && !AllFetched()) naMiste = poradiProti(kopie) <= 0;
            pozice = -1;
            if (!naMiste) {
                // The rows without the old copy: the first one after the row.
                const int pocet = kopie >= 0 ? n - 1 : n;
                int od = 0, po = pocet;
                while (od < po) {
                    const int m = (od + po) / 2;
                    const int r = kopie >= 0 && m >= kopie ? m + 1 : m;
                    if (poradiProti(r) < 0) po = m;
                    else od = m + 1;
                }
                pozice = od;
            }
        };
        umisti();
        if (novy) {
            bool vedle = false;
            {
                std::lock_guard<std::mutex> l(mx_);
                for (const int r : {pozice - 1, pozice})
                    if (r >= 0 && r < rows_.pocet() && shoda(r)) vedle = true;
            }
            if (vedle) {
                kopie = najdiKopii();
                umisti();
            }
        }
        q.Next();
        const bool dva = !q.Eof();
        q.Close();
        // A key the list's statement gives twice names no row: found as before.
        if (dva) return Zapsany::Nelze;
        return polozRadek(radek, naMiste, kopie, pozice);
    } catch (const std::exception&) {
        return Zapsany::Nelze;
    }
}

// The statement and which value each of its parameters takes are worked out
// once per text of KlicSQL and kept with its query: a book writing document
// after document asks with the same text.
void TSeznamKnihy::pripravKlicovyDotaz()
{
    if (!klicQ_ || KlicSQL != klicSQLZ_) {
        klicSQLZ_ = KlicSQL;
        klicParametry_.clear();
        if (!klicQ_) klicQ_ = std::make_unique<db::Query>(*tr_);
        klicQ_->setSql(KlicSQL.join(QLatin1Char('\n')));
        for (const QString& n : klicQ_->paramNames()) {
            const QString jmeno = n.toUpper();
            int klic = -1;
            if (jmeno.startsWith(QLatin1String("KLIC_RADKU_"))) {
                klic = jmeno.mid(11).toInt() - 1;
                // Never one of the key's values: the statement names no row.
                if (klic < 0) klic = std::numeric_limits<int>::max();
            }
            klicParametry_.push_back({n, jmeno, klic});
        }
    }
}

// The key's values and the list's parameters into the key's query; false for
// a parameter naming a value the key has not.
bool TSeznamKnihy::nastavKlic(db::Query& q, const QStringList& hodnoty)
{
    for (const KlicovyParametr& k : klicParametry_) {
        if (k.klic < 0) {
            q.ParamByName(k.nazev).setValue(Params.value(k.jmeno));
            continue;
        }
        if (k.klic >= hodnoty.size()) return false;
        q.ParamByName(k.nazev).setString(hodnoty[k.klic]);
    }
    return true;
}

// The list's old copy of the row: mostly the current row (a correction). A
// whole number of the key is compared as a number where the row holds one
// (its text is that number written plainly), the rest by their texts.
std::vector<TSeznamKnihy::CisloKlice> TSeznamKnihy::cislaKlice(const QStringList& hodnoty) const
{
    std::vector<CisloKlice> cisla(klicPole_.size());
    for (size_t k = 0; k < klicPole_.size(); ++k) {
        const MemFieldType t = types_.at(size_t(klicPole_[k]));
        if (t != MemFieldType::SmallInt && t != MemFieldType::Integer && t != MemFieldType::LargeInt) continue;
        bool ok = false;
        const qlonglong c = hodnoty[int(k)].toLongLong(&ok);
        cisla[k] = {ok && QString::number(c) == hodnoty[int(k)], c};
    }
    return cisla;
}

// The list's row `r` has the key's values; called under the lock.
bool TSeznamKnihy::shodaKlice(int r, const QStringList& hodnoty, const std::vector<CisloKlice>& cisla)
{
    for (size_t k = 0; k < klicPole_.size(); ++k) {
        const int f = klicPole_[k];
        const QVariant v = rows_.hodnota(r, f);
        if (cisla[k].plati) {
            switch (v.typeId()) {
            case QMetaType::Short: case QMetaType::Int: case QMetaType::LongLong:
                if (v.toLongLong() != cisla[k].hodnota) return false;
                continue;
            default: break;
            }
        }
        if (memtable::toText(v, types_[size_t(f)]).compare(hodnoty[int(k)], Qt::CaseInsensitive) != 0) return false;
    }
    return true;
}

// The row read into the list: over its old copy where it stays in place, else
// where it sorts (its old copy removed).
TSeznamKnihy::Zapsany TSeznamKnihy::polozRadek(TRadkySeznamu::Blok& radek, bool naMiste, int kopie, int pozice)
{
    if (naMiste) {
        {
            std::lock_guard<std::mutex> l(mx_);
            rows_.nahrad(kopie, radek);
        }
        emit radekZmenen(kopie);
        cur_ = -2;
        setCurrent(kopie);
        return Zapsany::Ukazan;
    }
    if (kopie >= 0) removeRow(kopie);
    const bool ceka = !AllFetched() && pozice >= RecordCount() - ocas_;
    vlozBlok(radek, pozice);
    if (ceka) ++ocas_;
    cur_ = -2;
    setCurrent(pozice);
    return Zapsany::Ukazan;
}

// ---------------------------------------------------------------- model

TSeznamKnihyModel::TSeznamKnihyModel(TSeznamKnihy* ds, QObject* parent) : QAbstractTableModel(parent), ds_(ds)
{
    connect(ds_, &TSeznamKnihy::opened, this, &TSeznamKnihyModel::reset);
    // Queued also within the user-interface thread: the model grows between events.
    connect(ds_, &TSeznamKnihy::rowsFetched, this, &TSeznamKnihyModel::pridejRadky, Qt::QueuedConnection);
    // Rows put between others come on the user-interface thread, as they go in.
    connect(ds_, &TSeznamKnihy::radkyVkladany, this, [this](int pozice, int pocet) {
        pridejRadky();
        pozice = std::clamp(pozice, 0, shown_);
        beginInsertRows({}, pozice, pozice + pocet - 1);
        vkladano_ = pocet;
    }, Qt::DirectConnection);
    connect(ds_, &TSeznamKnihy::radkyVlozeny, this, [this] {
        shown_ += vkladano_;
        vkladano_ = 0;
        endInsertRows();
    }, Qt::DirectConnection);
    connect(ds_, &TSeznamKnihy::radekZmenen, this, [this](int row) {
        if (row < shown_) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    connect(ds_, &TSeznamKnihy::rowRemoved, this, [this](int row) {
        if (row >= shown_) return;
        beginRemoveRows({}, row, row);
        --shown_;
        endRemoveRows();
    });
}

void TSeznamKnihyModel::setSloupce(const std::vector<Sloupec>& s)
{
    beginResetModel();
    cols_ = s;
    polaSloupcu_.clear();
    endResetModel();
}

void TSeznamKnihyModel::reset()
{
    beginResetModel();
    // The list opened again may have other fields.
    polaSloupcu_.clear();
    shown_ = ds_->RecordCount();
    endResetModel();
}

void TSeznamKnihyModel::pridejRadky()
{
    const int n = ds_->RecordCount();
    if (n <= shown_) return;
    beginInsertRows({}, shown_, n - 1);
    shown_ = n;
    endInsertRows();
}

void TSeznamKnihyModel::doplnNa(int radku)
{
    const int n = ds_->RecordCount();
    if (n < radku && ds_->Active() && !ds_->AllFetched() && !ds_->nacita.load()) ds_->FetchMore(radku - n);
    pridejRadky();
}

void TSeznamKnihyModel::obarviTitulkyPodlePoradi(const QString& poradi)
{
    // The column name of an order item: without a table alias and a direction.
    const auto sloupec = [](QString s) {
        s = s.trimmed();
        const int mezera = s.indexOf(QLatin1Char(' '));
        if (mezera > 0) s = s.left(mezera);
        const int tecka = s.lastIndexOf(QLatin1Char('.'));
        if (tecka >= 0) s = s.mid(tecka + 1);
        return s.toUpper();
    };
    const QStringList por = poradi.split(QLatin1Char(','), Qt::SkipEmptyParts);
    static const QColor barvy[3] = {QColor(0, 255, 255), QColor(0xC0, 0xDC, 0xC0), QColor(0, 255, 0)};
    for (auto& c : cols_) {
        c.titleColor = QColor(0xA6, 0xCA, 0xF0);
        for (int i = 0; i < std::min<int>(3, int(por.size())); ++i)
            if (sloupec(por[i]) == c.field.toUpper()) c.titleColor = barvy[i];
    }
    obnovTitulky();
}

int TSeznamKnihyModel::fieldAt(int column) const
{
    if (cols_.empty()) return column;
    if (column < 0 || column >= int(cols_.size())) return -1;
    const QString& nazev = cols_[size_t(column)].field;
    if (polaSloupcu_.size() != cols_.size()) polaSloupcu_.assign(cols_.size(), {});
    PoleSloupce& p = polaSloupcu_[size_t(column)];
    // A column whose field was renamed through sloupceRef() is looked up again.
    if (p.pole < 0 || p.nazev != nazev) {
        p.pole = ds_->fieldIndex(nazev);
        p.nazev = nazev;
    }
    return p.pole;
}

int TSeznamKnihyModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shown_;
}

int TSeznamKnihyModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return cols_.empty() ? ds_->fieldCount() : int(cols_.size());
}

QVariant TSeznamKnihyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    // The grid asks for several roles of every cell it paints: the field is
    // looked up only for those that need it.
    switch (role) {
    case Qt::DisplayRole: {
        const int f = fieldAt(index.column());
        if (f < 0) return {};
        const QVariant v = ds_->value(index.row(), f);
        const MemFieldType t = ds_->fieldType(f);
        if (t == MemFieldType::Currency || t == MemFieldType::Float)
            return memtable::toText(v, t, QStringLiteral("#,##0.00"));
        if (t == MemFieldType::DateTime) return memtable::toText(v, t, QStringLiteral("dd.mm.yyyy hh:nn"));
        return memtable::toText(v, t);
    }
    case Qt::TextAlignmentRole: {
        const int f = fieldAt(index.column());
        if (f >= 0 && memtable::isNumeric(ds_->fieldType(f))) return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    case Qt::ForegroundRole:
        if (oznacena && oznacena(index.row())) return QBrush(Qt::red);
        if (!cols_.empty() && cols_[size_t(index.column())].fontColor.isValid())
            return QBrush(cols_[size_t(index.column())].fontColor);
        return {};
    case Qt::BackgroundRole:
        if (!cols_.empty() && cols_[size_t(index.column())].color.isValid())
            return QBrush(cols_[size_t(index.column())].color);
        return {};
    default: return {};
    }
}

QVariant TSeznamKnihyModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal) return QAbstractTableModel::headerData(section, o, role);
    if (role == Qt::DisplayRole) {
        if (cols_.empty()) return section < ds_->fieldCount() ? ds_->fieldName(section) : QString();
        if (section < 0 || section >= int(cols_.size())) return {};
        const auto& c = cols_[size_t(section)];
        return c.title.isEmpty() ? c.field : c.title;
    }
    if (role == Qt::BackgroundRole && !cols_.empty() && section >= 0 && section < int(cols_.size())
        && cols_[size_t(section)].titleColor.isValid())
        return QBrush(cols_[size_t(section)].titleColor);
    return {};
}

bool TSeznamKnihyModel::canFetchMore(const QModelIndex& parent) const
{
    if (parent.isValid()) return false;
    return shown_ < ds_->RecordCount() || (ds_->Active() && !ds_->AllFetched() && !ds_->nacita.load());
}

void TSeznamKnihyModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid()) return;
    if (shown_ >= ds_->RecordCount()) ds_->FetchMore(100);
    pridejRadky();
}
