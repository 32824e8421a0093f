#pragma once
// The sections of a report (the five fixed ones and the head and foot of
// each group), its groups and the list of its detail reports.
#include <memory>
#include <vector>
#include <QString>

class TSiReportElement;
class TSestavaTyp;

class TOddilSestavy {
public:
    TOddilSestavy();
    ~TOddilSestavy();
    TOddilSestavy(const TOddilSestavy&) = delete;
    TOddilSestavy& operator=(const TOddilSestavy&) = delete;

    // The height, 0 when the section is not visible.
    int VyskaOddilu() const { return OVisible ? OHeight : 0; }
    // Appends an element; the section owns it from then on.
    void PridejPrvek(TSiReportElement* Prv);
    // Frees every element, the last first.
    void VyprazdniOddil();
    int PocetPrvku() const { return int(FPrvky.size()); }
    // The element at an index; nullptr outside the list.
    TSiReportElement* PrvekOddilu(int Index) const;
    int IndexOdd() const { return FIndexOdd; }

    int FIndexOdd = 0;   // 0..4 fixed; 2 × group + 5 a group head, 2 × group + 6 its foot
    int OHeight = 0;
    int OWidth = 0;
    bool OVisible = true;
    int OPocetSloup = 1;
    int OMeziSloupci = 0;
    int OMeziRadky = 0;

private:
    std::vector<std::unique_ptr<TSiReportElement>> FPrvky;
};

// The report's sections: 0 report start, 1 page head, 2 body, 3 report end,
// 4 page foot, then the head and foot of each group in creation order.
class TListOddilu {
public:
    int Count() const { return int(FItems.size()); }
    // The section at an index; std::out_of_range outside the list.
    TOddilSestavy* Oddil(int Index) const;
    TOddilSestavy* Add(std::unique_ptr<TOddilSestavy> o);
    // Takes a section out of the list and gives it back to the caller.
    std::unique_ptr<TOddilSestavy> Remove(TOddilSestavy* o);
    void VyprazdniOddily();

private:
    std::vector<std::unique_ptr<TOddilSestavy>> FItems;
};

// One group: its expression, counters and its two sections (which live in
// the report's section list).
class TPolSkup {
public:
    int IdSku = 0;
    QString IdPolT;
    bool NsNs = false;
    QString GroupData;
    bool BylaZm = false;
    TOddilSestavy* OddS = nullptr;
    TOddilSestavy* OddU = nullptr;
    int GRowNumber = 1;
    int GGroupNumber = 1;
    // Kept for the designer's sake: the heights and visibility are those of OddS and OddU.
    int VyskaS() const { return 0; }
    int VyskaU() const { return 0; }
    bool JeS() const { return false; }
    bool JeU() const { return false; }
};

class TListSkupin {
public:
    TListSkupin() = default;
    ~TListSkupin();
    TListSkupin(const TListSkupin&) = delete;
    TListSkupin& operator=(const TListSkupin&) = delete;

    int Count() const { return int(FItems.size()); }
    // The group at an index; nullptr outside the list.
    TPolSkup* Skupiny(int Index) const;
    // "Skupina" + " " + (group number + 1).
    QString Strings(int Index) const;
    int IndexOf(const QString& name) const;
    void Add(const QString& name, std::unique_ptr<TPolSkup> g);
    std::unique_ptr<TPolSkup> Take(int Index);
    // Counts a new record in every group (row and group numbers).
    void PosunSkupiny();

private:
    struct Entry {
        QString name;
        std::unique_ptr<TPolSkup> skupina;
    };
    std::vector<Entry> FItems;
};

// The detail reports of a master; the master does not own them.
class TListDetailu {
public:
    int Count() const { return int(FItems.size()); }
    TSestavaTyp* Detail(int Index) const;
    int IndexOf(const TSestavaTyp* d) const;
    void Add(TSestavaTyp* d) { FItems.push_back(d); }
    void Remove(TSestavaTyp* d);

private:
    std::vector<TSestavaTyp*> FItems;
};
