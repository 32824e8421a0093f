#pragma once
// The rules of the office, real-estate and administration books, registered with the book base.
void RegistrujKnihyKancelare();
void RegistrujKnihyRealit();
// The administrator's books: the firm's bank accounts.
void RegistrujKnihySpravce();
