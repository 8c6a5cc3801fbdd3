/*
 * Runs the HTTP calls against a scripted web server and checks what was sent and what came back. A
 * call is awaited inside a sequence that a Behaviour runs, and store() puts its result in an
 * optional. answerTo() wraps this for calls that finish within a frame; the timeout and
 * cancellation tests start the sequence themselves to watch it while it waits. The inherited peer
 * serves as a port that refuses, or that accepts and stays silent.
 */
#include "platform/io/http.h"

#include <optional>
#include <thread>

#include <httplib.h>

#include "connection/connection_test.h"
#include "support/scripted_web.h"

namespace darov {
namespace {

using testing::ElementsAre;
using Request = ScriptedWeb::Request;

// `call` is taken by value so that it lives in the coroutine while it is suspended. `result` is a
// bare pointer and must outlive the sequence.
template <class Call, class Result>
Sequence store(Call call, std::optional<Result>* result) {
    *result = co_await call;
}

class Web : public ConnectionTest {
protected:
    /// On a scripted clock every answer is there in the next frame.
    template <class Call>
    auto answerTo(Call call) {
        // The type comes from the call itself, so the helper serves responses and images alike.
        // Declared before `caller`, it is destroyed after the sequence that writes to it.
        std::optional<decltype(call.await_resume())> result;
        Behaviour caller;
        caller.run(store(std::move(call), &result));
        drive.frame();
        // value() throws if the answer has not come within the frame, so a late one fails the
        // test.
        return result.value();
    }

    ScriptedWeb web;
};

TEST_F(Web, EachKindOfRequestReachesThePageAsItShould) {
    web.page("/page", "안녕");
    const std::string url = web.url("/page");
    // A braced list is evaluated from left to right, which fixes the order of the recorded
    // requests. In the form a blank becomes %20, a plus %2B, and an empty value still sends its
    // key, as `sex=`.
    for (const HttpResponse& response : {answerTo(httpGet(url, 5)), answerTo(httpPostJson(url, 5)),
                                         answerTo(httpPostForm(url, {{"name", "홍 a&b=+"}, {"sex", ""}}, 5))}) {
        EXPECT_TRUE(response.ok) << response.error;
        EXPECT_EQ(response.body, "안녕");
    }
    EXPECT_THAT(web.requests(),
                ElementsAre(Request{"GET", "/page", "", ""}, Request{"POST", "/page", "application/json", ""},
                            Request{"POST", "/page", "application/x-www-form-urlencoded",
                                    "name=%ED%99%8D%20a%26b%3D%2B&sex="}));
}

TEST_F(Web, AnEncodedIdStaysOnePathSegment) {
    // With the slash written as %2F, the leading dots are part of the file name and do not climb
    // out of the folder.
    answerTo(httpGet(web.url("/photos/" + percentEncode("../a?b#c%~_-") + ".png"), 5));
    EXPECT_EQ(web.requests().at(0).target, "/photos/..%2Fa%3Fb%23c%25~_-.png");
}

TEST_F(Web, FailuresAreNeverOk) {
    web.page("/broken", "B000", 500);
    // One byte over the limit, the smallest body that must be refused.
    web.page("/huge", std::string(Http::kMaxBodyBytes + 1, 'x'));
    web.page("/fine", "text");
    web.redirect("/loop", "/loop");
    web.redirect("/to-file", "file:///dev/null");
    peer.refuse();

    // std::size counts the literal's closing null, so 8 - 1 = 7 characters are cut and the address
    // is left without a scheme.
    for (const std::string& url :
         {web.url("/missing"), web.url("/broken"), web.url("/huge"), web.url("/loop"), web.url("/to-file"),
          web.url("/fine").substr(std::size("http://") - 1), std::string("file:///dev/null"),
          "http://127.0.0.1:" + std::to_string(peer.port())}) {
        const HttpResponse response = answerTo(httpGet(url, 5));
        EXPECT_FALSE(response.ok) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(Web, RedirectsAreFollowedButNeverOutOfHttps) {
    web.redirect("/old", "/new");
    web.page("/new", "moved");
    EXPECT_EQ(answerTo(httpPostForm(web.url("/old"), {{"a", "b"}}, 5)).body, "moved");
    // Request 0 is the POST to the old page. The redirect is followed by a GET that no longer
    // carries the form.
    EXPECT_EQ(web.requests().at(1), (Request{"GET", "/new", "", ""}));

    EXPECT_TRUE(mayRedirect("http://a.example/", "https://b.example/"));
    EXPECT_TRUE(mayRedirect("https://a.example/", "HTTPS://b.example/"));
    // The scheme is compared without regard to case, so capitals do not hide a step down from
    // HTTPS.
    EXPECT_FALSE(mayRedirect("HTTPS://a.example/", "http://a.example/"));
}

TEST_F(Web, AFormIsCarriedOnlyToHttps) {
    ScriptedWeb elsewhere;
    elsewhere.page("/take", "thanks");
    // Statuses 307 and 308 keep the method and body, so following them would post the form again
    // to the other server, which is plain HTTP.
    for (const int status : {307, 308}) {
        web.redirect("/relay", elsewhere.url("/take"), status);
        EXPECT_FALSE(answerTo(httpPostForm(web.url("/relay"), {{"name", "홍길동"}}, 5)).ok) << status;
    }
    EXPECT_THAT(elsewhere.requests(), testing::IsEmpty());
}

TEST_F(Web, AnUntrustedCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Subject and issuer are the same and the certificate is signed with its own key, so no
    // authority vouches for it. It is valid from 60 seconds ago to an hour ahead, which rules out
    // its dates as the reason for refusal.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    // The thread joins when it goes out of scope, so stop() must be called first or the test would
    // hang. The request waits until the server is running.
    const std::jthread serving([&] { impostor.listen_after_bind(); });
    while (!impostor.is_running()) std::this_thread::yield();
    const HttpResponse response = answerTo(httpGet("https://127.0.0.1:" + std::to_string(port), 5));
    impostor.stop();

    // Status 0 means that no HTTP answer was received at all.
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

TEST_F(Web, LoopbackIsNotSentThroughAProxy) {
    web.page("/page", "direct");
    // The proxy named here refuses connections, so the page can only arrive by the direct way. The
    // variable belongs to the whole process and is removed afterwards.
    setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(peer.port())).c_str(), 1);
    peer.refuse();
    EXPECT_EQ(answerTo(httpGet(web.url("/page"), 5)).body, "direct");
    unsetenv("http_proxy");
}

TEST_F(Web, OnlyARealPictureComesBackAsAnImage) {
    const Image red{.width = 1, .height = 1, .pixels = {255, 0, 0, 255}};
    web.page("/red.png", encodePng(red));
    // A valid picture under a 404 must be refused for its status; the next page has a good status
    // but no picture.
    web.page("/error.png", encodePng(red), 404);
    web.page("/text.png", "<html>");

    const SharedImage image = answerTo(httpGetImage(web.url("/red.png"), 5));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, red.pixels);
    EXPECT_FALSE(answerTo(httpGetImage(web.url("/error.png"), 5)));
    EXPECT_FALSE(answerTo(httpGetImage(web.url("/text.png"), 5)));
}

TEST_F(Web, ASilentPageTimesOutOnTheHostsClock) {
    web.silence("/slow");
    std::optional<HttpResponse> response;
    Behaviour caller;
    caller.run(store(httpGet(web.url("/slow"), 60), &response));

    // 59.9 seconds fall just short of the limit of 60, and the next 0.2 bring the total to 60.1.
    drive.wait(59.9);
    EXPECT_FALSE(response);
    drive.wait(0.2);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok);
}

TEST_F(Web, ARequestIsCancelledWithItsSequence) {
    std::optional<HttpResponse> response;
    Behaviour caller;
    caller.run(store(httpGet("http://127.0.0.1:" + std::to_string(peer.port()), 60), &response));
    drive.frame();
    ASSERT_TRUE(peer.connected());

    // Stopping drops the sequence without resuming it: the link closes, and `response` stays empty
    // instead of holding a failure.
    caller.stopAll();
    drive.frame();
    EXPECT_FALSE(peer.connected());
    EXPECT_FALSE(response);
}

}  // namespace
}  // namespace darov
