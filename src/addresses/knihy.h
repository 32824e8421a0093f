#pragma once
// The descriptor of the address book with the rules of its table (basic
// filter, hidden firms, refresh statement).
void RegistrujKnihyAdresare();
