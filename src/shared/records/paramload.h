#pragma once
// Loads of parameter rows, alone or jointly (the start-up reads the rows of
// every module in one transaction).
#include <functional>
#include <memory>
#include <vector>

namespace db { class Database; class Transaction; }
struct ParamLoad;

// Runs `work` as one load of parameter rows: in `tr`, guarded and committed;
// or, while a joint load of tr's database runs (below), in the joint load's
// transaction under a savepoint of its own, which is released when `work`
// succeeds and rolled back when it throws. A collision with another program's
// default row (two programs opening a new firm at once) runs `work` again.
// Errors propagate.
void runParamLoad(db::Transaction& tr, const std::function<void(db::Transaction&)>& work);

// While one lives, the parameter rows of its database are read in one
// transaction, each load (runParamLoad) under a savepoint of its own, instead
// of a transaction per load. finish() commits what the loads did (a load that
// failed has been rolled back to its savepoint); the destructor does so too,
// quietly, when finish() was not reached. One joint load at a time.
class JointParamLoad {
public:
    explicit JointParamLoad(db::Database& database);
    ~JointParamLoad();
    JointParamLoad(const JointParamLoad&) = delete;
    JointParamLoad& operator=(const JointParamLoad&) = delete;
    void finish();
    // The joint load that runs on `database`, or null.
    static JointParamLoad* of(const db::Database& database);
    db::Transaction& transaction() { return *tr_; }

    // One parameter row: of a one-row table, or the row of `key` = `keyValue`.
    struct Row {
        const char* table;
        const char* key = nullptr;
        int keyValue = 0;
    };
    // Reads the rows in one query of the joint load's transaction; a later
    // load of one of them in this joint load (readOrInsertRow) takes it from
    // there, once, and a row that is missing is inserted by its load as
    // before. A failure is not one of a load: each load then reads its row
    // itself, and reports what fails.
    void prefetch(const std::vector<Row>& rows);
    // The prefetched row that `load` reads, taken out; null when it was not
    // prefetched (or was taken already).
    struct Prefetched;
    std::unique_ptr<Prefetched> take(const ParamLoad& load);

private:
    std::unique_ptr<db::Transaction> tr_;
    JointParamLoad* previous_;
    std::vector<std::unique_ptr<Prefetched>> prefetched_;
};
