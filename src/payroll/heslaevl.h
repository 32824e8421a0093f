#pragma once
// The passwords of the PDF payslips mailed to the employees: made from the
// system's cryptographic random source, stored sealed under the installation
// key; an employee who already has one keeps it. No widgets here.
#include <QString>
#include <utility>
#include <vector>

namespace db { class Database; }
struct TVysledekUkonu;

namespace HeslaEVL {

// The length of a new password: the payroll parameter's, but never shorter
// than twelve characters (the parameter's four to nine digits are guessed in
// moments once the file is out of the house).
int DelkaHesla(int parametr);
// A new password of `delka` characters drawn from the system's cryptographic
// random source over letters and digits that cannot be mistaken for each other.
QString NoveHeslo(int delka);

// Passwords for those of `pracovnici` who have none, as one piece of work;
// `nova` gets each employee given one with the password in clear, to hand to
// the employee once.
TVysledekUkonu Vytvor(db::Database& data, const std::vector<int>& pracovnici, int delka, std::vector<std::pair<int, QString>>& nova);

}   // namespace HeslaEVL
