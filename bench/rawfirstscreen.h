#pragma once
// The bare baseline of a book's first screen, for the benchmarks that time a
// book window against it alternating in one process: the statement the book's
// list ran, on Firebird's own interface, its first rows as texts into a plain
// model shown in a QTableView.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <cstring>
#include "benchprostredi.h"
#include "books/pametdefinic.h"

namespace bench {

// Rounds of a paired first-screen benchmark: 9, or KORVAN_BENCH_PAIRED_RUNS
// (more for a profile of the openings).
inline int pairedRuns()
{
    const int n = qEnvironmentVariableIntValue("KORVAN_BENCH_PAIRED_RUNS");
    return n > 0 ? n : 9;
}

// What the book's list showed on its first screen, so that the bare view shows
// as much: the list's size, its row height, whether it has row headers, and the
// widths of its visible columns. Without it the bare view keeps Qt's defaults.
struct ListShape {
    QSize size;
    int rowHeight = 0;
    bool rowHeaders = true;
    QList<int> widths;
    // The fields of the visible columns, in their order, when known: the bare
    // view then shows the same fields of the statement (else its first ones).
    QStringList fields;

    static ListShape of(const QTableView& v)
    {
        ListShape s;
        s.size = v.size();
        s.rowHeight = v.verticalHeader()->defaultSectionSize();
        s.rowHeaders = !v.verticalHeader()->isHidden();
        const QHeaderView* h = v.horizontalHeader();
        for (int i = 0; i < h->count(); ++i) {
            const int c = h->logicalIndex(i);
            if (!h->isSectionHidden(c)) s.widths << h->sectionSize(c);
        }
        return s;
    }

    // Rows and columns a view shows whole or in part.
    static QSize shown(const QTableView& v)
    {
        const QRect r = v.viewport()->rect();
        const int rows = v.rowAt(r.bottom()) < 0 ? v.model()->rowCount() : v.rowAt(r.bottom()) + 1;
        // Columns by their place on the screen (the bare view may move them).
        const QHeaderView* h = v.horizontalHeader();
        const int last = h->visualIndexAt(r.right()) < 0 ? h->count() - 1 : h->visualIndexAt(r.right());
        int cols = 0;
        for (int c = 0; c < h->count(); ++c) cols += !h->isSectionHidden(c) && h->visualIndex(c) <= last;
        return {cols, rows};
    }
};

// The bare baseline of a first screen: a statement on Firebird's own
// interface, its first rows as texts into a plain model in a QTableView.
struct RawFirstScreen {
    Firebird::IMaster* master = Firebird::fb_get_master_interface();
    Firebird::IAttachment* att = nullptr;

    void attach(const QString& path)
    {
        using namespace Firebird;
        ThrowStatusWrapper st(master->getStatus());
        IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, kUser);
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
        IProvider* prov = master->getDispatcher();
        const QByteArray file = path.toUtf8();
        att = prov->attachDatabase(&st, file.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        prov->release();
        dpb->dispose();
        st.dispose();
    }

    void detach()
    {
        if (!att) return;
        Firebird::ThrowStatusWrapper st(master->getStatus());
        try {
            att->detach(&st);
        } catch (const Firebird::FbException&) {
            att->release();
        }
        st.dispose();
        att = nullptr;
    }

    static QString text(Firebird::ThrowStatusWrapper& st, Firebird::IMessageMetadata* out, const unsigned char* buf, unsigned i)
    {
        int16_t null = 0;
        std::memcpy(&null, buf + out->getNullOffset(&st, i), 2);
        if (null) return {};
        const unsigned char* p = buf + out->getOffset(&st, i);
        const int scale = out->getScale(&st, i);
        auto cislo = [scale](int64_t v) {
            if (scale >= 0) return QString::number(v);
            int64_t d = 1;
            for (int k = 0; k < -scale; ++k) d *= 10;
            return QString::number(double(v) / double(d), 'f', -scale);
        };
        switch (out->getType(&st, i) & ~1u) {
        case SQL_SHORT: { int16_t v; std::memcpy(&v, p, 2); return cislo(v); }
        case SQL_LONG: { int32_t v; std::memcpy(&v, p, 4); return cislo(v); }
        case SQL_INT64: { int64_t v; std::memcpy(&v, p, 8); return cislo(v); }
        case SQL_VARYING: { uint16_t n; std::memcpy(&n, p, 2); return QString::fromUtf8(reinterpret_cast<const char*>(p + 2), n); }
        case SQL_TEXT: return QString::fromUtf8(reinterpret_cast<const char*>(p), int(out->getLength(&st, i)));
        case SQL_TYPE_DATE: { ISC_DATE d; std::memcpy(&d, p, sizeof d); return QDate::fromJulianDay(d + 2400001).toString(QStringLiteral("dd.MM.yyyy")); }
        default: return QStringLiteral("?");
        }
    }

    // The statement's columns of `fields` in their order; empty when a field
    // is not among them (or none are given).
    static QList<int> sameFields(Firebird::ThrowStatusWrapper& st, Firebird::IMessageMetadata* out, const QStringList& fields)
    {
        QList<int> order;
        const unsigned n = out->getCount(&st);
        for (const QString& f : fields) {
            int found = -1;
            for (unsigned i = 0; i < n && found < 0; ++i)
                if (QString::fromUtf8(out->getAlias(&st, i)).compare(f, Qt::CaseInsensitive) == 0) found = int(i);
            if (found < 0 || order.contains(found)) return {};
            order << found;
        }
        return order;
    }

    // What the bare view showed last: its viewport and the rows and columns in it.
    QSize lastViewport, lastShown;
    bool lastSameFields = false;

    // The milliseconds until the view has shown its first screen, shaped as
    // `shape` when it is given.
    double run(const char* sql, int rows, const ListShape* shape = nullptr)
    {
        using namespace Firebird;
        static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_nowait, isc_tpb_read_committed,
                                            isc_tpb_rec_version};
        ThrowStatusWrapper st(master->getStatus());
        QElapsedTimer t;
        t.start();
        ITransaction* tra = att->startTransaction(&st, sizeof tpb, tpb);
        IStatement* stmt = att->prepare(&st, tra, 0, sql, SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* out = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buf(out->getMessageLength(&st));
        IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, out, 0);
        const unsigned n = out->getCount(&st);
        QStandardItemModel model(0, int(n));
        for (int r = 0; r < rows && rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK; ++r) {
            QList<QStandardItem*> radek;
            for (unsigned i = 0; i < n; ++i) radek << new QStandardItem(text(st, out, buf.data(), i));
            model.appendRow(radek);
        }
        QTableView view;
        if (shape) {
            // The same list as the book's: its size, row height and columns;
            // columns the book does not show are hidden.
            view.resize(shape->size);
            view.verticalHeader()->setDefaultSectionSize(shape->rowHeight);
            if (!shape->rowHeaders) view.verticalHeader()->hide();
            view.setModel(&model);
            const QList<int> order = sameFields(st, out, shape->fields);
            lastSameFields = !order.isEmpty();
            if (order.isEmpty()) {
                for (int c = 0; c < model.columnCount(); ++c) {
                    if (c < shape->widths.size()) view.setColumnWidth(c, shape->widths[c]);
                    else view.setColumnHidden(c, true);
                }
            } else {
                // The book's fields in the book's order, the rest hidden.
                QHeaderView* h = view.horizontalHeader();
                for (int c = 0; c < model.columnCount(); ++c)
                    if (!order.contains(c)) view.setColumnHidden(c, true);
                for (int i = 0; i < order.size(); ++i) {
                    h->moveSection(h->visualIndex(order[i]), i);
                    view.setColumnWidth(order[i], shape->widths.value(i));
                }
            }
        } else {
            view.resize(1200, 800);
            view.setModel(&model);
        }
        view.show();
        QCoreApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        lastViewport = view.viewport()->size();
        lastShown = ListShape::shown(view);
        rs->close(&st);
        out->release();
        stmt->free(&st);
        tra->commit(&st);
        st.dispose();
        return ms;
    }
};

// Opens the book by `open` until its first screen shows, then (off the clock)
// runs the statement its list ran as the bare baseline; the times go to
// `bookMs` and `rawMs`. A list with parameters has no bare baseline here. The
// bare view is shaped as the book's list (its size, rows and columns), or with
// KORVAN_BENCH_BARE_DEFAULTS=1 keeps a 1200 x 800 view of Qt's defaults as
// earlier runs had it. The bare view shows the book's fields in the book's
// order (counter same_fields); KORVAN_BENCH_BARE_FIRST_FIELDS=1 shows the
// statement's first columns instead, as earlier runs did. The rows and columns both showed are counters.
template <class Open>
void pairedFirstScreens(benchmark::State& state, RawFirstScreen& raw, const QString& dbPath,
                        std::vector<double>& bookMs, std::vector<double>& rawMs, Open open)
{
    const bool sameList = qEnvironmentVariableIntValue("KORVAN_BENCH_BARE_DEFAULTS") == 0;
    const bool sameFields = qEnvironmentVariableIntValue("KORVAN_BENCH_BARE_FIRST_FIELDS") == 0;
    if (!raw.att) raw.attach(dbPath);
    for (auto _ : state) {
        const uint64_t pripraveno = db::Database::preparedCount();
        const uint64_t transakci = db::Database::startedTransactionCount();
        const quint64 definice = StatistikaPametiDefinic().zDatabaze;
        QElapsedTimer t;
        t.start();
        decltype(open()) k = nullptr;
        const double ms = shownAt(k, open(), t);
        // Transactions the opening started until its first screen (the bare one starts one).
        state.counters["transactions"] = double(db::Database::startedTransactionCount() - transakci);
        state.SetIterationTime(ms / 1000.0);
        bookMs.push_back(ms);
        const QByteArray sql = k->pFIBDataSet1->SelectSQL.join(QLatin1Char('\n')).toUtf8();
        const bool parametry = !k->pFIBDataSet1->Params.isEmpty();
        if (k->DataSource1->rowCount() < 30) state.SkipWithError("the first screen is not filled");
        ListShape shape = ListShape::of(*k->DBGrid1);
        for (int i = 0; i < k->DBGrid1->horizontalHeader()->count() && sameFields; ++i) {
            const int c = k->DBGrid1->horizontalHeader()->logicalIndex(i);
            if (k->DBGrid1->isColumnHidden(c)) continue;
            const int f = k->DataSource1->fieldAt(c);
            shape.fields << (f < 0 ? QString() : k->pFIBDataSet1->fieldName(f));
        }
        const QSize bookViewport = k->DBGrid1->viewport()->size(), bookShown = ListShape::shown(*k->DBGrid1);
        closeUntimed(state, k);
        if (parametry) {
            state.SkipWithError("the list's statement has parameters");
            break;
        }
        rawMs.push_back(untimed(state, [&] { return raw.run(sql.constData(), 50, sameList ? &shape : nullptr); }));
        state.counters["prepares"] = double(db::Database::preparedCount() - pripraveno);
        // Definition statements the opening read from the database (none while
        // the kept definitions are current).
        state.counters["definition_reads"] = double(StatistikaPametiDefinic().zDatabaze - definice);
        state.counters["book_rows"] = bookShown.height();
        state.counters["book_cols"] = bookShown.width();
        state.counters["bare_rows"] = raw.lastShown.height();
        state.counters["bare_cols"] = raw.lastShown.width();
        state.counters["same_fields"] = raw.lastSameFields;
        if (sameList && raw.lastViewport != bookViewport) state.SkipWithError("the bare list's viewport differs from the book's");
    }
}

// Prints the paired times and their ratios.
inline void printPaired(const char* what, const std::vector<double>& bookMs, const std::vector<double>& rawMs)
{
    if (bookMs.empty() || bookMs.size() != rawMs.size()) return;
    const BestMedian b = bestMedian(bookMs), r = bestMedian(rawMs);
    std::printf("%s first screen against the bare select + QTableView, alternating: window %.1f ms best, %.1f median;"
                " bare %.1f best, %.1f median; ratio of the best %.2f, of the medians %.2f (goal at most 1.5)\n",
                what, b.best, b.median, r.best, r.median, b.best / r.best, b.median / r.median);
}

// The summary of a service paired against the same statements on the raw
// attachment of `e` (its serviceMs and rawMs): both sides' best and median,
// the ratio of the medians against a goal of at most `goal`; the raw
// attachment is let go. The exit status of medianRatioAgainstGoal.
template <class E>
int pairedSummary(E& e, const std::string& service, const char* raw, const char* what, double goal)
{
    printBestMedian(service, e.serviceMs);
    printBestMedian(raw, e.rawMs);
    const int status = medianRatioAgainstGoal(what, e.serviceMs, e.rawMs, goal);
    e.raw.detach();
    return status;
}

}   // namespace bench
