#pragma once
// The rules of the accounting books (basic filters, refresh statements, the
// approval rule of received invoices), registered with the book base.
void RegistrujKnihyUcetnictvi();
