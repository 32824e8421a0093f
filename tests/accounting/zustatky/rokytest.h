#pragma once
// Earlier years for the balance tests: a firm database per year, opened on
// demand the way the program opens an archive year (nothing for year 0 or a
// year that has none, nothing when it cannot be opened).
#include <functional>
#include <map>
#include <memory>
#include "accounting/zustatky.h"
#include "platform/db/database.h"
#include "support/fixtures.h"

struct RokyTest {
    std::map<int, std::unique_ptr<testsupport::TempDatabase>> roky;
    std::unique_ptr<db::Database> otevreny;
    std::map<int, std::unique_ptr<db::Database>> pripojene;

    // The open year 2024, its earlier years from `roky`.
    KontextU053 kontextRoku2024()
    {
        KontextU053 k;
        k.rok = 2024;
        k.datum0101 = QDate(2024, 1, 1);
        k.datum3112 = QDate(2024, 12, 31);
        k.obdobiData = [](const QDate& d) { return d.year() * 100 + d.month(); };
        k.otevriRok = [this](int rok) -> db::Database* {
            otevreny.reset();
            auto it = roky.find(rok);
            if (rok == 0 || it == roky.end()) return nullptr;
            try {
                otevreny = it->second->connect();
            } catch (const std::exception&) {
                return nullptr;
            }
            return otevreny.get();
        };
        return k;
    }

    // A fresh firm database for year r with its chart, kept connected until zavriRoky().
    db::Database& novyRok(int r, const std::function<void(db::Database&)>& osnova)
    {
        roky[r] = std::make_unique<testsupport::TempDatabase>(QStringLiteral("DATA.FDB"));
        pripojene[r] = roky[r]->connect();
        osnova(*pripojene[r]);
        return *pripojene[r];
    }
    void zavriRoky() { pripojene.clear(); }
};
