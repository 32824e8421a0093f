#pragma once
// "Tisk přehledu reklamací": the entry of the complaints overview — the
// received and hand-over dates, the complaint numbers, the customer and the
// service firm, the warranty days, the kind of complaints and the order. The
// entries are kept between uses as those of every print-input dialog.
#include "shared/dialogs/formhd0.h"
#include "stock/reklamace/reklamace.h"

class QLineEdit;

class TFormSDH : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormSDH(QWidget* parent = nullptr);

    QLineEdit *EditDatDPH1 = nullptr, *EditDatDPH2 = nullptr, *EditDoklad1 = nullptr, *EditDoklad2 = nullptr,
              *EditNazevDO = nullptr, *EditPopis = nullptr, *EditZakazka1 = nullptr;

    // The presets of a first use: received to `dnes`, 7 days.
    void NastavDnes(const QDate& dnes);
    // What the book prints, read after OK.
    stock::reklamace::ZadaniPrehledu zadani() const { return z_; }
    // The entries as the report's parameter lines show them.
    QStringList textyZadani() const;

    void done(int r) override;

private:
    stock::reklamace::ZadaniPrehledu z_;
};
