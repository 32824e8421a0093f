#pragma once
// Loads of parameter rows, alone or jointly (the start-up reads the rows of
// every module in one transaction).
#include <functional>
#include <memory>

namespace db { class Database; class Transaction; }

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

private:
    std::unique_ptr<db::Transaction> tr_;
    JointParamLoad* previous_;
};
