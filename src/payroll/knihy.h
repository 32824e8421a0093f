#pragma once
// The rules of the payroll books (fixed conditions by the payroll period, the
// order of the employee lists), registered with the book base.
void RegistrujKnihyMezd();
