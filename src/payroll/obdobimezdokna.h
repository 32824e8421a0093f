#pragma once
// A window that shows the payroll's current period and follows it: the
// closing moves the period on and tells every such window open, without the
// closing knowing which windows they are.
class ObdobiMezdOkna {
public:
    virtual ~ObdobiMezdOkna() = default;
    // The window moves to the payroll's current period (TM001.Rok, TM001.Mes).
    virtual void NastavObdobi() = 0;
};
