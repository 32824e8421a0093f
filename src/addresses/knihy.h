#pragma once
// The rules of the address book (basic filter, hidden firms, refresh
// statement), registered with the book base.
void RegistrujKnihyAdresare();
