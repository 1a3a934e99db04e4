/*
 * Sends the game's requests to the backend from worker threads and hands the outcomes back through
 * the main thread queue. One-shot calls wait in jobs_ in order of arrival; saves wait in writes_,
 * which also handles their retries, and in the journal if there is one. Saves and calls made for a
 * player carry the ticket of session_, which only login() sets. mutex_ guards this shared state
 * and is released while a request is on the wire; wake_ tells the workers and flush() that
 * something changed. Methods ending in Locked expect the caller to hold mutex_.
 */
#include "platform/backend/client.h"

#include <algorithm>
#include <utility>

#include "platform/backend/wire.h"
#include "platform/log.h"

namespace catcorp::backend {

namespace {

using Steady = std::chrono::steady_clock;

constexpr const char* kLog = "backend";

// Status 0 marks an error made here, without an answer from the server.
const Error kShutdown{0, "shutdown", "the backend client was closed"};
const Error kNotLoggedIn{0, "not_logged_in", "no session: sign in first"};

}  // namespace

Client::Client(std::shared_ptr<Transport> transport, MainThreadQueue& mainThread,
               ClientOptions options)
    : transport_(std::move(transport)),
      mainThread_(mainThread),
      writes_(options.backoff, options.seed) {
    if (!options.journalFile.empty()) {
        journal_ = std::make_unique<WriteJournal>(options.journalFile);
        // New saves number past the journalled ones, whatever the clocks say.
        lastSeq_ = journal_->highestSeq();
    }
    // The workers start last, when the journal is open and lastSeq_ is set, because they use this
    // object at once. Zero or a negative count still gives one worker; without any, nothing queued
    // would be sent.
    const int n = std::max(1, options.workers);
    for (int i = 0; i < n; ++i)
        workers_.emplace_back([this] { workerLoop(); });
}

// The order matters: stopping_ is set first so that nothing new is queued, the transport is
// cancelled because a worker may be inside send(), and only after the joins is the remaining work
// collected. Calls that never ran get the shutdown error. The callbacks are posted, so the main
// thread queue must still exist here, and they may run after this object is gone.
Client::~Client() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    transport_->cancel();
    for (auto& t : workers_)
        t.join();
    std::deque<Job> left;
    WriteQueue::Settled lost;
    {
        std::lock_guard lock(mutex_);
        left.swap(jobs_);
        if (!writes_.empty()) {
            logError(kLog,
                     std::to_string(writes_.size()) + " save(s) not acknowledged at shutdown");
        }
        // The journal is not touched here, so the saves it holds stay there for the player's next
        // sign-in.
        lost = writes_.dropWaiting(kShutdown);
    }
    for (auto& job : left) {
        if (job.cancel)
            post([fn = std::move(job.cancel)] { fn(kShutdown); });
    }
    post(std::move(lost));
}

void Client::post(std::function<void()> work) {
    mainThread_.post(std::move(work));
}

void Client::post(WriteQueue::Settled settled) {
    for (auto& work : settled)
        mainThread_.post(std::move(work));
}

// Takes the job, or answers it with the shutdown error when the client is closing. Either way the
// caller hears through the main thread queue.
void Client::enqueue(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            jobs_.push_back(std::move(job));
            // A null cancel marks the job as accepted. The explicit reset is needed because a
            // moved-from function may still hold something.
            job.cancel = nullptr;
        }
    }
    if (job.cancel)
        post([fn = std::move(job.cancel)] { fn(kShutdown); });
    wake_.notify_one();
}

// Wraps a request as a job that sends it, decodes the answer into a T or an Error, and posts the
// matching callback. fail is kept twice, in cancel for a job that never runs and in run for one
// that does, and only one of the two is used. decode runs on the worker thread.
template <class T, class Decode>
void Client::once(WireRequest request, bool needsSession, Decode decode,
                  std::function<void(const T&)> ok, ErrorCallback fail) {
    Job job;
    job.cancel = fail;
    job.run = [this, request = std::move(request), needsSession, decode, ok = std::move(ok),
               fail = std::move(fail)](const std::string& ticket) mutable {
        // The session is checked when the job runs, not when it is queued, so a call made during
        // sign-in succeeds if the ticket is there by the time a worker picks it up.
        if (needsSession && ticket.empty()) {
            if (fail)
                post([fail, e = kNotLoggedIn] { fail(e); });
            return;
        }
        // Only calls made for the signed-in player carry its ticket; a refused account
        // password (also a 401) says nothing about the session.
        if (needsSession)
            request.bearer = ticket;
        const WireResponse response = transport_->send(request);
        auto outcome = decode(response);
        if (auto* error = std::get_if<Error>(&outcome)) {
            if (error->status == 401 && needsSession)
                sessionRejected(ticket);
            logWarning(kLog, request.path + " failed: " + error->code + " " + error->message);
            if (fail)
                post([fail, e = *error] { fail(e); });
        } else if (ok) {
            post([ok, value = std::get<T>(std::move(outcome))] { ok(value); });
        }
    };
    enqueue(std::move(job));
}

void Client::login(std::string path, std::string body, std::function<void(const LoginResult&)> ok,
                   ErrorCallback fail) {
    // Remembered at the time of the call. If forgetCredentials() raises generation_ before the
    // answer arrives, the two differ and the answer is discarded.
    std::uint64_t generation;
    {
        std::lock_guard lock(mutex_);
        generation = generation_;
    }
    Job job;
    job.cancel = fail;
    job.run = [this, path = std::move(path), body = std::move(body), generation, ok = std::move(ok),
               fail = std::move(fail)](const std::string&) {
        const WireResponse response = transport_->send({"POST", path, body, {}});
        auto outcome = wire::decodeLogin(response);
        if (auto* answer = std::get_if<wire::LoginAnswer>(&outcome)) {
            WriteQueue::Settled dropped;
            bool kept = false;
            {
                std::lock_guard lock(mutex_);
                // Credentials forgotten while this sign-in was on its way: do not bring
                // them back.
                if (generation == generation_) {
                    // Another player's waiting saves must go before the session changes hands and
                    // before the replay below, which adds saves that would otherwise be dropped
                    // with them. The same player signing in again keeps what is queued.
                    if (session_ && session_->playerId != answer->result.playerId) {
                        dropped = writes_.dropWaiting(
                            {0, "logged_out", "another player signed in before this save"});
                    }
                    session_ = Session{answer->result.playerId, answer->ticket};
                    // These two are a pair: nextSeqLocked() adds the time elapsed since loginAt_
                    // to serverTimeAtLogin_.
                    serverTimeAtLogin_ = answer->result.serverTime;
                    loginAt_ = Steady::now();
                    replayJournalLocked(answer->result.playerId);
                    kept = true;
                }
            }
            post(std::move(dropped));
            // The replay may have added saves, and the sleeping workers have to look at the queue
            // again.
            wake_.notify_all();
            // The server accepted this sign-in, but no session was kept, so the caller is told it
            // failed.
            if (!kept) {
                if (fail) {
                    post([fail] {
                        fail({0, "logged_out", "credentials were forgotten during sign-in"});
                    });
                }
            } else if (ok) {
                post([ok, r = answer->result] { ok(r); });
            }
        } else {
            const Error& error = std::get<Error>(outcome);
            logWarning(kLog, path + " failed: " + error.code + " " + error.message);
            if (fail)
                post([fail, error] { fail(error); });
        }
    };
    enqueue(std::move(job));
}

void Client::loginWithDevice(const DeviceLogin& login_,
                             std::function<void(const LoginResult&)> onSuccess,
                             ErrorCallback onError) {
    login("/v1/login/device", wire::deviceLoginBody(login_), std::move(onSuccess),
          std::move(onError));
}

void Client::loginWithAuthCode(const LinkedLogin& login_,
                               std::function<void(const LoginResult&)> onSuccess,
                               ErrorCallback onError) {
    login("/v1/login/linked", wire::linkedLoginBody(login_), std::move(onSuccess),
          std::move(onError));
}

// Needs no session and starts none, like signInAccount(): the code goes to the caller, and the
// client stays signed in or out as it was.
void Client::registerAccount(const std::string& name, const std::string& password,
                             std::function<void(const AccountCode&)> onSuccess,
                             ErrorCallback onError) {
    once<AccountCode>({"POST", "/v1/accounts/register", wire::accountBody(name, password), {}},
                      false, wire::decodeAccountCode, std::move(onSuccess), std::move(onError));
}

void Client::signInAccount(const std::string& name, const std::string& password,
                           std::function<void(const AccountCode&)> onSuccess,
                           ErrorCallback onError) {
    once<AccountCode>({"POST", "/v1/accounts/signin", wire::accountBody(name, password), {}}, false,
                      wire::decodeAccountCode, std::move(onSuccess), std::move(onError));
}

void Client::readAllUserData(std::function<void(const UserData&)> onSuccess,
                             ErrorCallback onError) {
    once<UserData>({"GET", "/v1/userdata", {}, {}}, true, wire::decodeUserData,
                   std::move(onSuccess), std::move(onError));
}

void Client::executeFunction(const std::string& name,
                             std::function<void(const FunctionResult&)> onSuccess,
                             ErrorCallback onError) {
    // The name becomes part of the URL path, so it is checked before a request is built. The
    // refusal is posted like any other error, so onError does not run inside this call.
    if (!wire::validFunctionName(name)) {
        if (onError) {
            post([onError, name] {
                onError({0, "bad_request", "not a server function name: '" + name + "'"});
            });
        }
        return;
    }
    once<FunctionResult>({"POST", "/v1/functions/" + name, "{}", {}}, true, wire::decodeFunction,
                         std::move(onSuccess), std::move(onError));
}

void Client::sendEvents(std::vector<Event> events, std::function<void()> onSuccess,
                        ErrorCallback onError) {
    // once() needs a value to pass on, but the answer to events carries nothing of use, so true
    // stands for "accepted".
    auto decode = [](const WireResponse& r) -> wire::Outcome<bool> {
        if (auto e = wire::errorOf(r))
            return *e;
        return true;
    };
    std::function<void(const bool&)> ok;
    // ok stays empty when there is no onSuccess, so once() posts nothing on success.
    if (onSuccess)
        ok = [onSuccess](const bool&) { onSuccess(); };
    once<bool>({"POST", "/v1/events", wire::eventsBody(events), {}}, true, decode, std::move(ok),
               std::move(onError));
}

std::int64_t Client::nextSeqLocked() {
    // Sequence numbers are the server's clock in microseconds (its time at sign-in plus the time
    // elapsed here since), so that they keep growing across restarts of the game and the server
    // never takes a new save for a stale one. The device's own clock is not used: players set
    // it back and forth, and a save numbered from a clock set ahead would make every later save
    // look stale.
    std::int64_t now;
    // The server's time is in milliseconds, hence the factor 1000. Without a positive server time
    // the system clock is the starting point.
    if (serverTimeAtLogin_ > 0) {
        now =
            serverTimeAtLogin_ * 1000 +
            std::chrono::duration_cast<std::chrono::microseconds>(Steady::now() - loginAt_).count();
    } else {
        now = std::chrono::duration_cast<std::chrono::microseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    }
    // Keeps the numbers strictly growing. With a server time of 5000 and 250 microseconds elapsed
    // the result is 5000250, and a second call in the same microsecond gives 5000251. If lastSeq_
    // came from the journal as 9000000, the next is 9000001.
    lastSeq_ = std::max<std::int64_t>(lastSeq_ + 1, now);
    return lastSeq_;
}

// Puts the player's journalled saves back in the queue after a sign-in. It also runs when the same
// player signs in again during one run, when some of those keys may still be queued.
void Client::replayJournalLocked(const std::string& playerId) {
    if (!journal_) {
        return;
    }
    std::size_t replayed = 0;
    for (const WriteJob& job : journal_->pendingOf(playerId)) {
        // What the queue holds of the key is this run's, newer than anything journalled.
        if (writes_.holds(job.key)) {
            continue;
        }
        // The waiter is empty because the callbacks of an earlier run are gone. The job keeps the
        // sequence number it was journalled with.
        writes_.add(job, WriteWaiter{}, Steady::now());
        ++replayed;
    }
    if (replayed > 0) {
        logInfo(kLog, "sending " + std::to_string(replayed) +
                          " save(s) an earlier run left unacknowledged");
    }
}

void Client::writeUserData(const std::string& key, std::string text,
                           std::function<void(const WriteResult&)> onSuccess,
                           ErrorCallback onError) {
    std::vector<DocumentWrite> one;
    one.push_back({key, std::move(text), std::move(onSuccess), std::move(onError)});
    writeUserDataTogether(std::move(one));
}

// Accepts the whole batch or refuses all of it, since the session is checked once under a single
// lock. The saves are numbered in the order given. A closing client refuses with the same error as
// a missing session.
void Client::writeUserDataTogether(std::vector<DocumentWrite> writes) {
    std::vector<ErrorCallback> refused;
    {
        std::lock_guard lock(mutex_);
        if (session_ && !stopping_) {
            std::vector<WriteJob> jobs;
            jobs.reserve(writes.size());
            for (DocumentWrite& w : writes) {
                jobs.push_back({w.key, std::move(w.text), nextSeqLocked(), session_->playerId});
            }
            // In the data folder before any can go on the wire (the queue is taken under this
            // lock too): a quit or a crash from here on leaves them all for the next start.
            if (journal_) {
                journal_->recordAll(jobs);
            }
            // jobs and writes run in parallel: jobs[i] was made from writes[i], whose callbacks
            // are still in place.
            for (std::size_t i = 0; i < jobs.size(); ++i) {
                writes_.add(jobs[i],
                            WriteWaiter{std::move(writes[i].onSuccess),
                                        std::move(writes[i].onError), false},
                            Steady::now());
            }
        } else {
            for (DocumentWrite& w : writes) {
                // Empty callbacks are pushed too, so that refused is empty only when the batch was
                // accepted or had no writes.
                refused.push_back(std::move(w.onError));
            }
        }
    }
    if (refused.empty()) {
        if (writes.size() == 1) {
            wake_.notify_one();
        } else {
            wake_.notify_all();  // a worker for each, where there are several
        }
        return;
    }
    for (ErrorCallback& onError : refused) {
        if (onError) {
            post([onError] { onError(kNotLoggedIn); });
        }
    }
}

// Runs on a worker without mutex_, with the ticket that was current when the save was taken. The
// session may have changed by the time the answer is here, so it is compared again under the lock
// before anything is decided.
void Client::sendWrite(const WriteJob& job, const std::string& ticket) {
    const WireResponse response = transport_->send(
        {"POST", "/v1/userdata", wire::writeBody(job.key, job.text, job.seq), ticket});
    auto outcome = wire::decodeWrite(response, job.key);
    // Callbacks are gathered under the lock and posted after it is released.
    WriteQueue::Settled settled;
    // The journal lets an acknowledged text go before the queue does, so that once no save is
    // pending none waits in the data folder either.
    if (journal_ && std::holds_alternative<WriteResult>(outcome)) {
        journal_->settle(job.playerId, job.key, job.seq);
    }
    {
        std::lock_guard lock(mutex_);
        const auto now = Steady::now();
        if (auto* result = std::get_if<WriteResult>(&outcome)) {
            settled = writes_.succeeded(job.key, *result, now);
            writesOffline_ = false;
        } else {
            Error error = std::get<Error>(outcome);
            // Ends the session only if it is still the one this save was sent with. A late 401 for
            // an old ticket must not sign out a player who has a new one.
            if (error.status == 401 && session_ && session_->ticket == ticket) {
                dropSessionLocked(error);
            }
            // The player may have signed in again meanwhile (a new ticket): the save goes on
            // under the new session. Another player's session never takes it.
            const bool samePlayer = session_ && session_->playerId == job.playerId;
            const bool renewed = error.status == 401 && samePlayer;
            // Two cases of a 401: if the ticket is still current, the session was just dropped,
            // samePlayer is false and the save fails. If the player has signed in again, the
            // session above was left alone, renewed is true and the save is retried with the new
            // ticket.
            const bool retry = (wire::retryable(error) || renewed) && samePlayer && !stopping_;
            // The save could have been retried but will not be, so its callback gets the real
            // cause, shutdown or sign-out, instead of the network error. The codes set here also
            // keep it in the journal below.
            if (stopping_ && wire::retryable(error)) {
                error = {0, "shutdown",
                         "the backend client was closed before the save was answered"};
            } else if (!samePlayer && wire::retryable(error)) {
                error = {error.status, "logged_out",
                         "signed out before the save reached the server"};
            }
            logLine(retry ? LogLevel::Info : LogLevel::Warning, kLog,
                    "save of " + job.key + (retry ? " will be retried: " : " failed: ") +
                        error.code + " " + error.message);
            // A retry that only waits for a renewed session does not count as offline.
            writesOffline_ = retry && wire::retryable(error);
            // A save cut off by the quit or by a change of player waits in the journal for
            // its player's next sign-in; one the server refused would be refused again.
            const bool settledForGood = !retry && !wire::retryable(error) && error.status != 401 &&
                                        error.code != "shutdown" && error.code != "logged_out";
            if (settledForGood && journal_) {
                logWarning(kLog, "save of " + job.key +
                                     " refused by the server; not kept for "
                                     "the next start");
                journal_->settle(job.playerId, job.key, job.seq);
            }
            settled = writes_.failed(job.key, error, retry, now);
        }
    }
    post(std::move(settled));
    // Workers may now have a save to take or a new retry time to wait for, and flush() has to
    // check whether the queue is empty.
    wake_.notify_all();
}

// Ends the session and fails the waiting saves with the reason. Callers wake the workers
// themselves once the lock is released.
void Client::dropSessionLocked(const Error& reason) {
    session_.reset();
    post(
        writes_.dropWaiting({reason.status, "logged_out", "the session ended: " + reason.message}));
}

// Called when a one-shot call gets a 401. The ticket is compared for the same reason as in
// sendWrite(): the rejected one may already have been replaced.
void Client::sessionRejected(const std::string& ticket) {
    {
        std::lock_guard lock(mutex_);
        if (session_ && session_->ticket == ticket) {
            dropSessionLocked({401, "unauthorized", "session no longer accepted"});
        }
    }
    wake_.notify_all();
}

// Raising generation_ is what stops a sign-in already on its way from restoring a session.
// dropSessionLocked() leaves it alone, so a rejected ticket does not void a sign-in in progress.
// The journal is not cleared.
void Client::forgetCredentials() {
    {
        std::lock_guard lock(mutex_);
        ++generation_;
        session_.reset();
        post(writes_.dropWaiting({0, "logged_out", "credentials were forgotten"}));
    }
    wake_.notify_all();
}

// Tells only whether a session is held here; a ticket the server no longer accepts is noticed at
// the next request that uses it.
bool Client::isLoggedIn() const {
    std::lock_guard lock(mutex_);
    return session_.has_value();
}

std::string Client::playerId() const {
    std::lock_guard lock(mutex_);
    return session_ ? session_->playerId : std::string();
}

std::size_t Client::pendingWrites() const {
    std::lock_guard lock(mutex_);
    return writes_.size();
}

// Reflects the latest save that finished an attempt. Signing in or out does not reset it.
bool Client::writesOffline() const {
    std::lock_guard lock(mutex_);
    return writesOffline_;
}

// Blocks the calling thread until no save is left or the time is up; the workers do the sending,
// as the wait releases mutex_. One-shot calls in jobs_ are not waited for. True means the queue is
// empty, not that the callbacks of the saves have run.
bool Client::flush(std::chrono::milliseconds timeout) {
    const auto deadline = Steady::now() + timeout;
    std::unique_lock lock(mutex_);
    writes_.hurry(Steady::now());
    wake_.notify_all();
    const bool done = wake_.wait_until(lock, deadline, [this] { return writes_.empty(); });
    if (!done) {
        logError(kLog,
                 std::to_string(writes_.size()) + " save(s) still unacknowledged at quit" +
                     (journal_ ? "; kept in " + journal_->file().string() + " for the next start"
                               : std::string("; lost: no journal")));
    }
    return done;
}

// One-shot calls go first, and a save is taken only when jobs_ is empty. Once stopping_ is set the
// loop ends without draining either queue, which leaves the rest to the destructor.
void Client::workerLoop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!jobs_.empty()) {
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // Copied under the lock, because session_ may be reset or replaced while the request
            // is on the wire.
            const std::string ticket = session_ ? session_->ticket : std::string();
            lock.unlock();
            job.run(ticket);
            lock.lock();
            continue;
        }
        std::optional<Steady::time_point> wakeAt;
        if (auto write = writes_.take(Steady::now(), wakeAt)) {
            const std::string ticket = session_ ? session_->ticket : std::string();
            lock.unlock();
            sendWrite(*write, ticket);
            lock.lock();
            continue;
        }
        // take() found nothing to send now. If it gave a time, the worker sleeps until then at the
        // latest, otherwise until it is woken. The loop then checks everything again, so a wake-up
        // without cause does no harm.
        if (wakeAt) {
            wake_.wait_until(lock, *wakeAt);
        } else {
            wake_.wait(lock);
        }
    }
}

}  // namespace catcorp::backend
