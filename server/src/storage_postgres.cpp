/*
 * Runs the store's transactions on PostgreSQL through libpq, over a pool of connections.
 * PgStorage::runOnce leases a connection, marks BEGIN as pending and calls the work; the work's
 * first query sends BEGIN together with its own statement, and runOnce then ends the transaction
 * with COMMIT or ROLLBACK. Failures that a new run may cure are coded kStorageRetry, which
 * Storage::transaction acts on. A connection that is no longer healthy after a failed transaction
 * is discarded from its lease, so later work does not inherit its state.
 */
#include <libpq-fe.h>

#include <cstring>
#include <map>

#include "connection_pool.h"
#include "storage.h"

namespace catcorp::server {
namespace {

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using PgResult = std::unique_ptr<PGresult, ResultDeleter>;

// SQLSTATEs after which running the transaction again can succeed: serialisation failure,
// deadlock, lock not available, and a unique key inserted by a racing transaction.
bool transientState(const char* state) {
    // A result that libpq makes itself, for example after a lost connection, can lack an SQLSTATE;
    // the caller then decides by the connection's health.
    if (!state)
        return false;
    for (const char* s : {"40001", "40P01", "55P03", "23505"})
        if (std::strcmp(state, s) == 0)
            return true;
    return false;
}

// Owns one libpq connection and the state that must live as long as it: the prepared statements
// and whether a BEGIN is still owed. It has no lock, so one thread at a time may use it, which the
// lease in runOnce provides.
class PgConnection final : public Connection {
  public:
    // Takes ownership even of a failed or null connection, since PQfinish accepts both.
    explicit PgConnection(PGconn* conn) : conn_(conn) {}
    ~PgConnection() override { PQfinish(conn_); }

    Dialect dialect() const override { return Dialect::Postgres; }
    std::int64_t changes() override { return changes_; }
    // PQstatus reports what libpq last noticed and sends nothing to the server, so a dropped
    // connection may show only after a query has failed.
    bool healthy() const { return !poisoned_ && PQstatus(conn_) == CONNECTION_OK; }

    // Sends a statement in one of three ways: plain when it has no parameters, prepared when it
    // has some, and through withBegin when BEGIN is still pending. All three end in the same
    // result check and row copy below.
    Result<std::vector<Row>> query(const std::string& sql,
                                   const std::vector<Param>& params) override {
        // Owns the text that `values` points into. It is sized once and never grows, because
        // moving the strings could leave those pointers dangling.
        std::vector<std::string> texts(params.size());
        std::vector<const char*> values(params.size(), nullptr);
        std::vector<int> lengths(params.size(), 0);
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (std::holds_alternative<std::int64_t>(params[i])) {
                texts[i] = std::to_string(std::get<std::int64_t>(params[i]));
            } else if (std::holds_alternative<std::string>(params[i])) {
                texts[i] = std::get<std::string>(params[i]);
            } else {
                // The entry in `values` stays nullptr, which libpq sends as NULL; an empty string
                // has a non-null pointer and stays an empty string.
                continue;  // SQL NULL
            }
            values[i] = texts[i].c_str();
            lengths[i] = static_cast<int>(texts[i].size());
        }
        PgResult res;
        if (params.empty() && !beginPending_) {
            res.reset(PQexec(conn_, sql.c_str()));
        } else if (params.empty()) {
            // PQexec is not allowed inside a pipeline, so the first statement goes through
            // PQsendQueryParams even with no parameters.
            auto sent = withBegin([&] {
                return PQsendQueryParams(conn_, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr,
                                         0);
            });
            if (!sent)
                return sent.error();
            res = std::move(*sent);
        } else {
            // Each statement is parsed and planned once per connection, then only executed.
            auto it = prepared_.find(sql);
            if (it == prepared_.end()) {
                // Names count up with the map: q0, q1, q2. Nothing is ever erased from it, so a
                // name is not used twice; erasing entries would break that.
                std::string name = "q" + std::to_string(prepared_.size());
                // This is a round trip of its own, and with BEGIN still pending it runs before the
                // transaction. That does no harm to later use, as a prepared statement belongs to
                // the session and outlives a rollback.
                PgResult made(PQprepare(conn_, name.c_str(), sql.c_str(),
                                        static_cast<int>(params.size()), nullptr));
                if (!made || PQresultStatus(made.get()) != PGRES_COMMAND_OK) {
                    bool retry = !healthy();
                    return Error{
                        retry ? kStorageRetry : kStorageError,
                        std::string("postgres prepare: ") +
                            (made ? PQresultErrorMessage(made.get()) : PQerrorMessage(conn_))};
                }
                // Recorded only after the server accepted it, so a failed prepare is attempted
                // again the next time.
                it = prepared_.emplace(sql, std::move(name)).first;
            }
            const std::string& name = it->second;
            if (!beginPending_) {
                res.reset(PQexecPrepared(conn_, name.c_str(), static_cast<int>(params.size()),
                                         values.data(), lengths.data(), nullptr, 0));
            } else {
                auto sent = withBegin([&] {
                    return PQsendQueryPrepared(conn_, name.c_str(), static_cast<int>(params.size()),
                                               values.data(), lengths.data(), nullptr, 0);
                });
                if (!sent)
                    return sent.error();
                res = std::move(*sent);
            }
        }
        // No result at all means libpq could not send the statement or receive its answer, so the
        // transaction is worth running again.
        if (!res)
            return Error{kStorageRetry, std::string("postgres: ") + PQerrorMessage(conn_)};
        auto status = PQresultStatus(res.get());
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            const char* state = PQresultErrorField(res.get(), PG_DIAG_SQLSTATE);
            // A dropped connection is worth another try on a fresh one.
            bool retry = transientState(state) || !healthy();
            return Error{retry ? kStorageRetry : kStorageError,
                         std::string("postgres: ") + PQresultErrorMessage(res.get())};
        }
        // The count comes as text: "3" after an UPDATE of three rows, and empty after commands
        // without a count, such as COMMIT, which gives 0.
        const char* tuples = PQcmdTuples(res.get());
        changes_ = (tuples && *tuples) ? std::atoll(tuples) : 0;
        std::vector<Row> rows;
        // A command that returns no rows has a count of 0 here, so the caller gets an empty vector
        // and not an error.
        int n = PQntuples(res.get());
        int cols = PQnfields(res.get());
        rows.reserve(static_cast<std::size_t>(n));
        for (int r = 0; r < n; ++r) {
            Row row;
            row.columns.reserve(static_cast<std::size_t>(cols));
            for (int c = 0; c < cols; ++c) {
                if (PQgetisnull(res.get(), r, c)) {
                    row.columns.emplace_back(std::nullopt);
                } else {
                    row.columns.emplace_back(
                        std::string(PQgetvalue(res.get(), r, c),
                                    static_cast<std::size_t>(PQgetlength(res.get(), r, c))));
                }
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // The transaction's BEGIN is not sent on its own: it travels with the first statement, in
    // one round trip (libpq's pipeline mode). A transaction that runs no statement sends none.
    void deferBegin() { beginPending_ = true; }
    // True when the transaction has begun on the server (COMMIT or ROLLBACK has work to do).
    bool begun() const { return !beginPending_; }
    // Clears the mark when no statement ran, so that it does not stay on the connection after the
    // lease ends.
    void forgetBegin() { beginPending_ = false; }

  private:
    // Sends BEGIN and then the statement `send` queues, waits for both, and returns the
    // statement's result (an error when BEGIN itself failed).
    template <typename Send>
    Result<PgResult> withBegin(Send send) {
        // Cleared before anything is sent, so that a failure below still counts as begun and
        // runOnce goes on to roll back and check the connection's health.
        beginPending_ = false;
        auto broken = [&](const char* what) {
            if (PQpipelineStatus(conn_) != PQ_PIPELINE_OFF) {
                // Drain whatever is left so that the connection can leave the pipeline.
                while (PGresult* r = PQgetResult(conn_))
                    PQclear(r);
                // A connection left inside a pipeline is of no further use.
                if (!PQexitPipelineMode(conn_))
                    poisoned_ = true;
            }
            return Error{kStorageRetry,
                         std::string("postgres ") + what + ": " + PQerrorMessage(conn_)};
        };
        if (!PQenterPipelineMode(conn_))
            return broken("pipeline");
        // The order matters: BEGIN must be queued before the statement. The sync sends what is
        // queued and marks its end; if BEGIN fails, the server skips the statement up to that
        // mark.
        if (!PQsendQueryParams(conn_, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0) ||
            !send() || !PQpipelineSync(conn_))
            return broken("send");
        PgResult begin, statement;
        int seen = 0;
        // In a pipeline PQgetResult returns a null after each statement's results. The normal
        // sequence is BEGIN's result, null, the statement's result, null, then the sync, so two
        // nulls are expected; the limit of four keeps an unexpected sequence from looping forever.
        for (int nulls = 0; nulls < 4;) {
            PGresult* r = PQgetResult(conn_);
            if (!r) {
                // A dead connection also yields nulls, so the health check tells it from the
                // ordinary end of a statement.
                if (!healthy())
                    return broken("connection");
                ++nulls;
                continue;
            }
            if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
                PQclear(r);
                break;
            }
            if (seen == 0)
                begin.reset(r);
            else if (seen == 1)
                statement.reset(r);
            else
                PQclear(r);
            ++seen;
        }
        if (!PQexitPipelineMode(conn_)) {
            poisoned_ = true;
            return Error{kStorageRetry,
                         std::string("postgres pipeline end: ") + PQerrorMessage(conn_)};
        }
        // Only BEGIN's status is judged here. An error of the statement itself is returned as a
        // result, and query reads its SQLSTATE.
        if (!begin || PQresultStatus(begin.get()) != PGRES_COMMAND_OK)
            return Error{kStorageRetry,
                         std::string("postgres BEGIN: ") +
                             (begin ? PQresultErrorMessage(begin.get()) : PQerrorMessage(conn_))};
        if (!statement)
            return Error{kStorageRetry, std::string("postgres: ") + PQerrorMessage(conn_)};
        return statement;
    }

    PGconn* conn_;
    bool beginPending_ = false;
    // Never reset: once the connection cannot leave the pipeline, healthy() stays false until it
    // is destroyed.
    bool poisoned_ = false;
    std::int64_t changes_ = 0;
    std::map<std::string, std::string> prepared_;  // SQL text -> prepared statement name
};

Result<std::unique_ptr<PgConnection>> connect(const std::string& url) {
    PGconn* conn = PQconnectdb(url.c_str());
    // Wrapped before the status check, so the failure path below closes the connection too.
    auto c = std::make_unique<PgConnection>(conn);
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        // The message names host and database but never the password.
        std::string message = conn ? PQerrorMessage(conn) : "out of memory";
        // libpq ends its messages with a newline, which would break up the error text.
        while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
            message.pop_back();
        return Error{kStorageError, "cannot connect to PostgreSQL: " + message};
    }
    return c;
}

class PgStorage final : public Storage {
  public:
    PgStorage(std::string url, std::size_t capacity)
        : url_(std::move(url)), pool_(capacity, [this]() -> std::unique_ptr<PgConnection> {
              auto c = connect(url_);
              return c ? std::move(c).value() : nullptr;
          }) {}

    Dialect dialect() const override { return Dialect::Postgres; }
    ConnectionPool<PgConnection>& pool() { return pool_; }

  protected:
    // The mode makes no difference here: reads and writes both start with a plain BEGIN. The lease
    // is held until the function returns, so a transaction keeps one connection throughout.
    Status runOnce(TxMode, const std::function<Status(Connection&)>& work) override {
        auto lease = pool_.acquire();
        if (!lease)
            return Error{kStorageError, "cannot connect to PostgreSQL"};
        lease->deferBegin();
        Status result = work(*lease.get());
        if (!lease->begun()) {
            // No statement ran: there is no transaction on the server to end.
            lease->forgetBegin();
            return result;
        }
        if (!result) {
            // Its result is ignored because the caller needs the work's own error. If the rollback
            // failed with the connection, the health check catches that.
            lease->query("ROLLBACK", {});
            if (!lease->healthy())
                lease.discard();
            return result;
        }
        // COMMIT can fail too, for example on a serialisation conflict. query then codes it
        // kStorageRetry, and returning that error makes transaction run the work again.
        auto committed = lease->query("COMMIT", {});
        if (!committed) {
            if (!lease->healthy())
                lease.discard();
            return committed.error();
        }
        return result;
    }

  private:
    // Declared before pool_, whose connection factory reads it, so it is built first and destroyed
    // last.
    std::string url_;
    ConnectionPool<PgConnection> pool_;
};

}  // namespace

// Connects once directly, so that a wrong URL or an unreachable server is reported with libpq's
// own message; runOnce has only a general one. That connection then joins the pool and is not
// wasted.
Result<std::unique_ptr<Storage>> openPostgres(const Settings& settings) {
    auto first = connect(settings.databaseUrl);
    if (!first)
        return first.error();
    auto storage = std::make_unique<PgStorage>(
        settings.databaseUrl,
        static_cast<std::size_t>(settings.poolSize > 0 ? settings.poolSize : 32));
    storage->pool().add(std::move(first).value());
    // The lock belongs to the transaction and is released when it ends. A second server waits on
    // it, then finds the tables already there, and IF NOT EXISTS turns its statements into no-ops.
    Status schema = storage->transaction(TxMode::Write, [](Connection& c) -> Status {
        // Several servers may start at once against one database: let one create the schema.
        if (auto r = c.query("SELECT pg_advisory_xact_lock(7428001)"); !r)
            return r.error();
        for (const auto& sql : schemaStatements(Dialect::Postgres)) {
            auto r = c.query(sql);
            if (!r)
                return r.error();
        }
        return ok();
    });
    if (!schema)
        return schema.error();
    return std::unique_ptr<Storage>(std::move(storage));
}

}  // namespace catcorp::server
