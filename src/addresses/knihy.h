#pragma once
// The descriptor of the address book with the rules of its table (basic
// filter, hidden firms, refresh statement).
void RegistrujKnihyAdresare();
// Whether the logged-in user sees (and may mail) the firms whose processing
// of personal data is restricted.
bool vidiOmezeneFirmy();
