#pragma once

#include "platform/host_only.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/transport.h"
#include "platform/backend/write_journal.h"
#include "platform/backend/write_queue.h"
#include "platform/backend_client.h"
#include "platform/main_thread_queue.h"

namespace catcorp::backend {

struct ClientOptions {
    // Requests in flight at once. Each worker keeps its own connection to an HTTP server: two
    // keep a save and a login or function call from waiting on each other.
    int workers = 2;
    BackoffOptions backoff;
    std::uint64_t seed = 1;
    // Where the saves not yet acknowledged are kept between runs (in the data folder); empty:
    // they live in memory only and a quit with saves waiting loses them.
    std::filesystem::path journalFile;
};

// The backend client over any transport. Requests run on a few worker threads; answers are
// posted to the main-thread queue. Writes go through the WriteQueue (newest text per key,
// retried with back-off); every other request is sent once.
class Client final : public BackendClient {
  public:
    Client(std::shared_ptr<Transport> transport, MainThreadQueue& mainThread,
           ClientOptions options = {});
    ~Client() override;

    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void loginWithDevice(const DeviceLogin& login,
                         std::function<void(const LoginResult&)> onSuccess,
                         ErrorCallback onError) override;
    void loginWithAuthCode(const LinkedLogin& login,
                           std::function<void(const LoginResult&)> onSuccess,
                           ErrorCallback onError) override;
    void registerAccount(const std::string& name, const std::string& password,
                         std::function<void(const AccountCode&)> onSuccess,
                         ErrorCallback onError) override;
    void signInAccount(const std::string& name, const std::string& password,
                       std::function<void(const AccountCode&)> onSuccess,
                       ErrorCallback onError) override;
    void readAllUserData(std::function<void(const UserData&)> onSuccess,
                         ErrorCallback onError) override;
    // Same defaults as the interface, so that a Client& can be used the same way.
    void writeUserData(const std::string& key, std::string text,
                       std::function<void(const WriteResult&)> onSuccess = {},
                       ErrorCallback onError = {}) override;
    void writeUserDataTogether(std::vector<DocumentWrite> writes) override;
    void executeFunction(const std::string& name,
                         std::function<void(const FunctionResult&)> onSuccess,
                         ErrorCallback onError) override;
    void sendEvents(std::vector<Event> events, std::function<void()> onSuccess = {},
                    ErrorCallback onError = {}) override;
    void forgetCredentials() override;
    bool isLoggedIn() const override;
    bool flush(std::chrono::milliseconds timeout) override;
    std::size_t pendingWrites() const override;
    bool writesOffline() const override;

    // The signed-in player, empty when none.
    std::string playerId() const;

  private:
    struct Session {
        std::string playerId;
        std::string ticket;
    };
    // One request that is sent once. `run` gets the session ticket current when it is sent.
    struct Job {
        std::function<void(const std::string& ticket)> run;
        ErrorCallback cancel;
    };

    void enqueue(Job job);
    void login(std::string path, std::string body, std::function<void(const LoginResult&)> ok,
               ErrorCallback fail);
    template <class T, class Decode>
    void once(WireRequest request, bool needsSession, Decode decode,
              std::function<void(const T&)> ok, ErrorCallback fail);

    void workerLoop();
    void sendWrite(const WriteJob& job, const std::string& ticket);
    // A sign-in of `playerId`: its journalled saves go back on the queue, unless the queue
    // already holds a newer text of the key.
    void replayJournalLocked(const std::string& playerId);
    // The server refused `ticket`: forget it unless a newer session has replaced it.
    void sessionRejected(const std::string& ticket);
    void dropSessionLocked(const Error& reason);
    void post(WriteQueue::Settled settled);
    void post(std::function<void()> work);
    std::int64_t nextSeqLocked();

    std::shared_ptr<Transport> transport_;
    MainThreadQueue& mainThread_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    WriteQueue writes_;
    std::unique_ptr<WriteJournal> journal_;
    bool writesOffline_ = false;
    std::optional<Session> session_;
    std::uint64_t generation_ = 0;  // bumped when credentials are forgotten
    std::int64_t lastSeq_ = 0;
    std::int64_t serverTimeAtLogin_ = 0;  // ms since 1970, from the last sign-in's answer
    std::chrono::steady_clock::time_point loginAt_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace catcorp::backend
