#pragma once
// "Definice firmy": the firm's network of sites (its nodes, this site's own
// marked "A", the folders of the batches going out and coming in), what each
// table sends to which node, the transfer's outputs, the per-column transfer
// modes, the partner firms' document exchange and the suppliers' web services.
// The transfer window and the online transfer read these tables; this window
// only keeps them, each list typed in or loaded from its template.
//
// Opened from the main menu ("Číselníky → Definice firemní sítě").
#include "admin/seznamyciselniku.h"

class TFormHC3 : public OknoSeznamuCiselniku {
    Q_OBJECT
public:
    explicit TFormHC3(QWidget* parent);

protected:
    // A supplier's web-service password is stored sealed under the
    // installation's key, never as typed.
    bool PredUlozenimRadku(MemTable& radek) override;
};
