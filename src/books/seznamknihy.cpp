#include "books/seznamknihy.h"
#include "shared/records/typpole.h"
#include <QBrush>
#include <QDateTime>
#include <QThread>
#include <stdexcept>
#include "books/nactitabulku.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace {


}   // namespace

TSeznamKnihy::TSeznamKnihy(QObject* parent) : QObject(parent) {}

TSeznamKnihy::~TSeznamKnihy()
{
    Close();
}

void TSeznamKnihy::setDatabase(db::Database* database)
{
    Close();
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
    openedAtMs = QDateTime::currentMSecsSinceEpoch();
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
        rows_.odeber(row);
    }
    emit rowRemoved(row);
    // The next row takes the deleted one's place, or the one before after the
    // last; whatever a grid did with its own cursor meanwhile.
    const int n = RecordCount();
    cur_ = -2;
    setCurrent(row < n ? row : n - 1);
}

// ---------------------------------------------------------------- model

TSeznamKnihyModel::TSeznamKnihyModel(TSeznamKnihy* ds, QObject* parent) : QAbstractTableModel(parent), ds_(ds)
{
    connect(ds_, &TSeznamKnihy::opened, this, &TSeznamKnihyModel::reset);
    // Queued also within the user-interface thread: the model grows between events.
    connect(ds_, &TSeznamKnihy::rowsFetched, this, &TSeznamKnihyModel::pridejRadky, Qt::QueuedConnection);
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
