#pragma once
// One element of a report template: a text, data item, item label,
// parameter, print variable or function result (types 1-6), a line, frame,
// rounded frame or ellipse (7-10), a picture (11), a barcode (12), a drawing
// area (13) or a detail area (15). It reads and writes its own template line
// and answers the text it shows.
#include <memory>
#include <QString>
#include "reports/generatorutils.h"
#include "reports/tcalctype.h"

class TSestavaTyp;
class TPicture;
class QPainter;

// Alignment of a text: 0 left, 1 right, 2 centre (3 is kept as read).
enum TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

class TSiReportElement {
public:
    explicit TSiReportElement(TSestavaTyp* ASestava);
    ~TSiReportElement();
    TSiReportElement(const TSiReportElement&) = delete;
    TSiReportElement& operator=(const TSiReportElement&) = delete;

    // Reads one element line, section code included (the code itself is ignored).
    void SetPTS(const QString& Radek);
    // The element as one line beginning with the section code Zn; empty for an unknown type.
    QString GetPTS(const QString& Zn) const;

    TSestavaTyp* Sestava() const { return FSestava; }

    // The value shown (see the element types); "????" when producing it fails.
    QString Text();
    const QString& Format() const { return FFormat; }
    void setFormat(const QString& f) { FFormat = f; }
    const QString& Ident() const { return FIdent; }
    void setIdent(const QString& i) { FIdent = i; }
    // Picture elements: the picture name actually loaded; writing loads it.
    const QString& ObrazFile() const { return FObrazFile; }
    void setObrazFile(const QString& text);
    TPicture* Picture() const { return FPicture.get(); }
    // Copies a picture in (none frees it); the picture name is cleared either way.
    void setPicture(const TPicture* p);
    const QString& BarCodeExpresion() const { return FFormat; }
    void setBarCodeExpresion(const QString& text);
    int SirkaCary() const { return OSirkaCary; }
    // A line (type 7) wider than 1 is always solid.
    void setSirkaCary(int w);
    int StylCary() const { return FStylCary; }
    void setStylCary(int s);
    bool VariableHeight() const;
    void setVariableHeight(bool v);

    // Alignment flags (bits of Zarovn) and frame flags (bits of Okraj).
    bool IsRTF() const { return FZarovn & 8; }
    bool WordWrap() const { return FZarovn & 16; }
    bool ZarovBlo() const { return FZarovn & 32; }
    void setIsRTF(bool v) { setBit(FZarovn, 8, v); }
    void setWordWrap(bool v) { setBit(FZarovn, 16, v); }
    void setZarovBlo(bool v) { setBit(FZarovn, 32, v); }
    bool Leva() const { return FOkraj & 1; }
    bool Horni() const { return FOkraj & 2; }
    bool Prava() const { return FOkraj & 4; }
    bool Spodni() const { return FOkraj & 8; }
    bool LsPh() const { return FOkraj & 16; }
    bool LhPs() const { return FOkraj & 32; }
    bool Kruznice() const { return FOkraj & 64; }
    bool Stretch() const { return FOkraj & 16; }
    bool PomerStran() const { return FOkraj & 32; }
    bool VariableImage() const { return FOkraj & 64; }

    // 3 for justified text, else the alignment.
    int FormAlignment() const;
    bool IsMemo() const;
    bool IsGraphic() const;

    // Draws a drawing area (type 13) through the report's drawing hook into the element's picture.
    virtual void DoPaintBox();

    int Typ = 0;
    int Index = 0;
    int IdOdd = 0;
    int OLeft = 0, OTop = 0, OWidth = 0, OHeight = 0;
    ReportFont OFnt;
    int ORoztecPisma = 0;
    int FAngleT = 0, FAngleC = 0;
    int FAlignment = taLeftJustify;
    int FZarovn = 0;
    int FOkraj = 0;
    uint32_t FBarvaCary = 0;
    uint32_t FBarvaVypl = 16777215;
    int FStylVypl = 0;
    QString FPrintCondition;
    int FPrintHandler = 0;
    QString FPrintIdentification;
    bool FCanPrint = true;
    TCalcType Hodnota;

private:
    static void setBit(int& field, int bit, bool on) { field = on ? (field | bit) : (field & ~bit); }
    QString textOrThrow();

    TSestavaTyp* FSestava;
    QString FIdent;
    QString FFormat;
    QString FObrazFile;
    std::unique_ptr<TPicture> FPicture;
    int FStylCary = 0;
    int OSirkaCary = 1;
};

// Formats one integer by a pattern with one placeholder as the classic
// Format routine does ("%d", "%5d", "%-3d", "%.4d", "%x", "%%"); throws
// std::invalid_argument for a pattern that does not fit an integer.
QString formatIntegerPattern(const QString& pattern, qint64 value);
