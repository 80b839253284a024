/*
 * Runs HTTP requests through one libcurl multi handle, driven from the main loop without threads
 * of its own here. get and post build a Transfer and start it, which enters it in the client's
 * map; poll advances the running transfers and finishes those that libcurl reports as done. finish
 * posts the completion to the loop, while abort drops it.
 */
#include "platform/Http.h"

#include "platform/Loop.h"

#include <curl/curl.h>
#include <map>

namespace vaq {
namespace {
constexpr long kMaxRedirects = 5;

class Transfer : public HttpRequest {
public:
    Transfer(const std::string& url, Completion done);
    ~Transfer() override;

    void setBody(const std::string& contentType, const std::string& body);
    void start();
    void finish(bool succeeded);
    void abort() override;

private:
    static size_t receive(char* data, size_t size, size_t count, void* transfer);
    void detach();

    CURL* easy_;
    // libcurl does not copy this list, so it must last as long as the handle uses it.
    curl_slist* headers_ = nullptr;
    std::string reply_;
    Completion done_;
};

struct Client {
    CURLM* multi;
    // The reference keeps a transfer alive while libcurl holds its handle, even if the caller
    // dropped the request.
    std::map<CURL*, Ref<Transfer>> running;
};

void poll();

Client& client()
{
    static Client* const instance = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Loop::polled().connect(&poll);
        return new Client{curl_multi_init(), {}};
    }();
    return *instance;
}

void poll()
{
    if (client().running.empty())
        return;
    int count = 0;
    curl_multi_perform(client().multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(client().multi, &count)) {
        // Held here because finish takes the transfer out of the map, which may drop the last
        // other reference while its method still runs.
        const Ref<Transfer> transfer = client().running.at(message->easy_handle);
        transfer->finish(message->data.result == CURLE_OK);
    }
}

Transfer::Transfer(const std::string& url, Completion done)
    : done_(std::move(done))
{
    client(); // initialises the library
    easy_ = curl_easy_init();
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request begun over https cannot be redirected down to plain http.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // On a kept connection that breaks, the library would send the request again by itself. Whether a
    // request is repeated is the caller's decision.
    curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // A proxy named in the environment cannot reach a server on this machine.
    for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"}) {
        // The colon or slash after the host matters: a longer host name that merely begins with
        // localhost does not match.
        if (url.starts_with(local))
            curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    }
}

Transfer::~Transfer()
{
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

void Transfer::setBody(const std::string& contentType, const std::string& body)
{
    headers_ = curl_slist_append(headers_, ("Content-Type: " + contentType).c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    // The size goes first: the next option copies that many bytes, and without it would stop at
    // the first zero byte. Being copied, the body need not outlive this call.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, body.data());
}

void Transfer::start()
{
    if (curl_multi_add_handle(client().multi, easy_) != CURLM_OK)
        return finish(false);
    client().running.emplace(easy_, this);
    Loop::beginIo();
}

void Transfer::finish(bool succeeded)
{
    // The completion and reply are taken when the posted function runs, not now, so an abort in
    // between can still clear the completion.
    Loop::post(then([this, succeeded] {
        call(std::exchange(done_, {}), succeeded ? std::optional(std::move(reply_)) : std::nullopt);
    }));
    detach();
}

void Transfer::abort()
{
    // The map may hold the last reference, and done_ is still to be cleared after detach.
    const Ref<Transfer> held = this;
    detach();
    done_ = nullptr;
}

void Transfer::detach()
{
    // Only the first call finds the entry, so each beginIo is matched by one endIo. A transfer
    // that libcurl refused was never entered, and nothing is undone for it.
    if (const auto entry = client().running.extract(easy_)) {
        curl_multi_remove_handle(client().multi, easy_);
        Loop::endIo();
    }
}

size_t Transfer::receive(char* data, size_t size, size_t count, void* transfer)
{
    std::string& reply = static_cast<Transfer*>(transfer)->reply_;
    const size_t length = size * count;
    // Checked before appending, so the reply never grows past the bound; one of exactly 16777216
    // bytes still passes. libcurl treats a count other than the length it gave as a write error.
    if (reply.size() + length > kMaxReplyBytes)
        return 0; // fails the transfer
    reply.append(data, length);
    return length;
}
} // namespace

Ref<HttpRequest> HttpRequest::get(const std::string& url, Completion done)
{
    const auto transfer = make<Transfer>(url, std::move(done));
    transfer->start();
    return transfer;
}

Ref<HttpRequest> HttpRequest::post(
    const std::string& url, const std::string& contentType, const std::string& body, Completion done)
{
    const auto transfer = make<Transfer>(url, std::move(done));
    // The body is set before start hands the handle to libcurl.
    transfer->setBody(contentType, body);
    transfer->start();
    return transfer;
}

} // namespace vaq
