#pragma once
// The list dataset of a book: the rows of one SELECT, read on demand as the
// grid scrolls, with a cursor, key lookups and the fetch of the rest that the
// background loader runs on its own thread; and the Qt model that shows it.
//
// Thread rule: while the background loader runs (Nacitani() true), only the
// loader reads from the statement; the user-interface thread only reads rows
// already fetched. New rows reach the model through a queued signal, so the
// model changes only on the user-interface thread.
#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>
#include "books/radkyseznamu.h"

namespace db { class Database; class Transaction; class Query; }
enum class MemFieldType;

class TSeznamKnihy : public QObject {
    Q_OBJECT
public:
    explicit TSeznamKnihy(QObject* parent = nullptr);
    ~TSeznamKnihy() override;

    // The statement and its read transaction's database. Update table and key
    // fields drive deletes and the re-finding of rows.
    QStringList SelectSQL;
    QString UpdateTableName;
    QString KeyFields;   // "A;B;C"
    QString RefreshSQL;  // kept for the descendants; rows are re-read by reopening
    // Values of the statement's :NAME parameters by upper-case name (a missing one is null).
    QVariantMap Params;

    void setDatabase(db::Database* database);
    db::Database* database() const { return db_; }
    db::Transaction* readTransaction() const { return tr_.get(); }

    // Opens the statement and reads the first `prvni` rows. Throws db::DbError.
    void Open(int prvni = 100);
    void Close();
    bool Active() const { return active_; }

    // Rows read so far and whether the statement has more.
    int RecordCount() const;
    bool AllFetched() const { return allFetched_.load(); }
    // Reads up to n further rows (user-interface thread, not while loading).
    int FetchMore(int n);
    // Reads every remaining row. Safe on the loader thread (the only reader then).
    void FetchAll();
    // Set by the background loader while it reads this list; closing, reopening
    // and searching the list wait until it is done.
    std::atomic<bool> nacita{false};
    void cekejNaNacteni() const;

    // ---- cursor
    int RecNo() const { return cur_ + 1; }   // 0 when empty
    int current() const { return cur_; }
    void setCurrent(int row);
    bool IsEmpty() const { return RecordCount() == 0; }
    bool Eof() const { return cur_ + 1 >= RecordCount() && AllFetched(); }
    void First() { setCurrent(0); }
    void Next();
    void Prior() { if (cur_ > 0) setCurrent(cur_ - 1); }

    // ---- fields
    int fieldCount() const { return int(names_.size()); }
    QString fieldName(int i) const { return names_.at(i); }
    int fieldIndex(const QString& name) const;   // case-insensitive; -1 when absent
    MemFieldType fieldType(int i) const;
    QVariant value(int row, int field) const;
    // The text form of a value (numbers plainly, dates "d.M.yyyy").
    QString text(int row, int field) const;
    // The text of the named field of the current row; throws std::runtime_error when absent.
    QString FieldText(const QString& name) const;
    QVariant FieldValue(const QString& name) const;

    // Finds the first row whose named fields ("A;B") have these texts, compared
    // without regard to letter case: among the rows read first, then reading
    // on only until the row is there. True when found.
    bool Locate(const QString& fields, const QStringList& values);
    // Removes a fetched row from the list (after it was deleted in the database).
    void removeRow(int row);

    // Rows read from the statement since the list was created, every opening
    // counted: what finding, scrolling and reopening cost in rows.
    qint64 nactenoRadku() const { return nactenoRadku_.load(); }

    // Moment the list was last opened.
    qint64 openedAtMs = 0;

signals:
    void opened();                 // after Open and Close (model reset)
    void rowsFetched();            // more rows are there (queued from the loader)
    void currentChanged(int row);
    void rowRemoved(int row);

private:
    int fetchInto(int n);
    db::Database* db_ = nullptr;
    std::unique_ptr<db::Transaction> tr_;
    std::unique_ptr<db::Query> q_;
    QStringList names_;
    std::vector<MemFieldType> types_;
    mutable std::mutex mx_;
    TRadkySeznamu rows_;   // the rows read so far, typed
    std::atomic<bool> allFetched_{true};
    std::atomic<qint64> nactenoRadku_{0};
    bool active_ = false;
    int cur_ = -1;
};

// The grid model over a book's list: the columns named, their titles, title
// colours, and the text colour of marked rows.
class TSeznamKnihyModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TSeznamKnihyModel(TSeznamKnihy* ds, QObject* parent = nullptr);

    struct Sloupec {
        QString field;
        QString title;
        int width = 0;
        QColor color, fontColor, titleColor;
        int fontSize = 0, titleFontSize = 0;
    };
    // The columns shown; empty = every field of the list with its own name.
    void setSloupce(const std::vector<Sloupec>& s);
    const std::vector<Sloupec>& sloupce() const { return cols_; }
    std::vector<Sloupec>& sloupceRef() { return cols_; }
    int fieldAt(int column) const;
    // Tells whether a row is marked (drawn in red).
    std::function<bool(int row)> oznacena;
    int shownRows() const { return shown_; }
    // Fetches the list up to `radku` rows (unless it holds them, has them all,
    // or its loader is reading it) and shows every fetched row at once, not
    // through the queued notice: a grid about to paint gets its rows now.
    void doplnNa(int radku);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void obnovTitulky() { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }
    // Colours the titles by the list's order (the ORDER BY items, "A.NAZEV DESC"
    // names NAZEV): the first column aqua, the second money green, the third
    // lime, every other one the plain title colour; then redraws them.
    void obarviTitulkyPodlePoradi(const QString& poradi);

private:
    void reset();
    void pridejRadky();
    TSeznamKnihy* ds_;
    std::vector<Sloupec> cols_;
    int shown_ = 0;
    // The list's field of each column, looked up by its name once per opening
    // of the list (and again when the column's field changes), not per cell.
    struct PoleSloupce {
        QString nazev;
        int pole = -1;
    };
    mutable std::vector<PoleSloupce> polaSloupcu_;
};
