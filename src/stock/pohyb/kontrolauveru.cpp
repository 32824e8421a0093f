#include "stock/pohyb/kontrolauveru.h"

namespace stock::pohyb {

QString OdmitnutiUveru(StavPohybu&, const QString&) { return {}; }

} // namespace stock::pohyb
