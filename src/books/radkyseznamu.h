#pragma once
// The rows of a book's list held as typed values: one 64-bit word a cell
// (numbers, amounts, dates and times as they are; texts and other values as
// the index of the column's own list of them) and the row's null marks, all
// rows in one store. Equal texts of a column share one string. A list of a
// million rows thus costs about a word a cell instead of a variant a cell.
//
// Rows are read in blocks by one writer (the user-interface thread, or the
// background loader while it runs) outside the list's lock and handed over
// under it; readers look at handed-over rows under the same lock.
#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <deque>
#include <vector>

namespace db { class Query; }

class TRadkySeznamu {
public:
    // Rows read but not yet handed over, with the texts and values they
    // bring that their columns do not know yet.
    struct Blok {
        std::vector<uint64_t> bunky;
        std::vector<std::vector<QString>> texty;
        std::vector<std::vector<QVariant>> jine;
        // The columns whose lists above hold something: a block of one row
        // brings a few, and only those are walked when it is taken or dropped.
        std::vector<int> sTexty, sJinymi;
        int radku = 0;
        bool prazdny() const { return radku == 0; }
    };

    // Takes the columns of the opened statement; every row goes.
    void nastav(const db::Query& q);
    void vycisti();
    int pocet() const { return int(pocet_); }
    int poli() const { return nf_; }

    // Writer side, outside the lock: the query's current row into the block.
    void nacti(const db::Query& q, Blok& b);
    // Under the lock: the block's rows become the list's, at the end or
    // before the row `pozice`.
    void predej(Blok& b);
    void predej(Blok& b, int pozice);
    // Under the lock: the block's one row takes the place of the row `radek`.
    void nahrad(int radek, Blok& b);
    // Writer side: the block's rows are not taken; the texts they brought
    // are forgotten by their columns, which would give them out again.
    void zahod(Blok& b);
    // The current row's value of the query as hodnota() gives it from the list.
    QVariant hodnotaDotazu(const db::Query& q, int pole) const;

    // Under the lock.
    QVariant hodnota(int radek, int pole) const;
    void odeber(int radek);

private:
    enum class Druh : uint8_t { Cislo, Velke, Castka, Realne, Datum, Cas, Logicke, Text, Jine };
    struct Sloupec {
        Druh druh = Druh::Text;
        std::vector<QString> texty;        // read under the lock, grown by the writer under it
        std::vector<QVariant> jine;
        QHash<QString, uint32_t> index;    // the writer's alone
        bool sdilet = true;
    };
    uint32_t ulozText(int pole, const QString& s, Blok& b);
    void prevezmiHodnoty(Blok& b);

    int nf_ = 0, masky_ = 0, krok_ = 0;
    std::deque<uint64_t> bunky_;
    size_t pocet_ = 0;
    std::vector<Sloupec> sloupce_;
};
