#pragma once
// The rules of the office and real-estate books, registered with the book base.
void RegistrujKnihyKancelare();
void RegistrujKnihyRealit();
