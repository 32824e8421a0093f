#pragma once
// The office's code lists, "Číselníky - kancelář": kinds of mail items and of
// events, the road tax's rates and payment codes, vehicles, and the routes,
// purposes and per-diem rates of business trips.
//
// Opened from the main menu ("Číselníky → Kancelář").
#include "admin/seznamyciselniku.h"

class TFormKC1 : public OknoSeznamuCiselniku {
    Q_OBJECT
public:
    explicit TFormKC1(QWidget* parent);
};
