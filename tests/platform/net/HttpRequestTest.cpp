// The HTTP client against loopback servers: a plain exchange with headers, and an HTTPS server whose
// certificate nobody vouches for, which the client must refuse.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <httplib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "services/LoopbackServer.h"
#include "support/EngineFixture.h"

using platform::HttpRequest;

class HttpRequestTest : public testing_support::EngineFixture {
 protected:
  // Drives the engine from the test thread, one Step() per millisecond, until the request reports
  // done or ten seconds pass. Send() must come first. The ASSERT ends only this helper, so a
  // caller still runs its own checks and stops its server.
  void Finish(HttpRequest& request) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.isDone() && std::chrono::steady_clock::now() < end) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request.isDone());
  }
  template <class Server>
  void Serve(Server& server, int& port, std::thread& thread) {
    // One request per connection: the server closes it after the reply, so no idle keep-alive
    // connection holds up stop() and join().
    server.set_keep_alive_max_count(1);
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // The "t-" prefix proves that the value read back came from the server and is not the
      // request's own header.
      res.set_header("Token", "t-" + req.get_header_value("Token"));
      res.set_content(req.body, "application/json");
    });
    // Binding comes before the thread starts, so the port is known on return and an early
    // connection waits in the listen backlog until the accept loop runs.
    port = server.bind_to_any_port("127.0.0.1");
    // The thread holds the server by reference: the caller must call stop() and then join() before
    // the server goes out of scope.
    thread = std::thread([&server] { server.listen_after_bind(); });
  }
};

TEST_F(HttpRequestTest, PostWithHeadersAndTheReplyHeaders) {
  httplib::Server server;
  int port = 0;
  std::thread thread;
  Serve(server, port, thread);
  auto request = HttpRequest::Post("http://127.0.0.1:" + std::to_string(port) + "/echo", "{\"a\":1}");
  request->SetRequestHeader("Token", "abc");
  request->SetTimeout(5);
  request->Send();
  Finish(*request);
  EXPECT_EQ(request->result(), HttpRequest::Result::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), "{\"a\":1}");
  // The server sent "Token"; asking for "token" checks that the lookup ignores case.
  EXPECT_EQ(request->GetResponseHeader("token"), "t-abc");
  server.stop();
  thread.join();
}

// The cap is tried in three ways: a length announced one byte over it, a chunked body far past it,
// and a chunked body that meets it exactly. The last must succeed, so the cap itself is an allowed
// size.
TEST_F(HttpRequestTest, ABodyPastItsCapStopsTheTransfer) {
  constexpr size_t kCap = 64 * 1024;
  constexpr size_t kStreamed = size_t{64} << 20;
  testing_support::LoopbackServer server;
  // Atomic because the server's thread adds to it while the test thread resets and reads it.
  std::atomic<size_t> streamed = 0;
  server.server.Get("/announced", [&](const httplib::Request&, httplib::Response& res) {
    // 65537 bytes, one more than the cap. set_content() sends a Content-Length, so the client can
    // tell from the headers alone.
    res.set_content(std::string(kCap + 1, 'x'), "text/plain");
  });
  // Chunked: no length is announced, the body just keeps coming.
  auto stream = [&](size_t total) {
    // total is captured by value because the parameter is gone once stream() returns, while the
    // handler runs later.
    return [&, total](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [&, total](size_t offset, httplib::DataSink& sink) {
        // At most 16 KiB at a time, or what is left: /exact takes four chunks to reach 65536
        // bytes.
        std::string chunk(std::min<size_t>(16 * 1024, total - offset), 'x');
        // A failed write means the client has hung up; returning false ends the stream, and the
        // chunk is not counted.
        if (!sink.write(chunk.data(), chunk.size())) return false;
        streamed += chunk.size();
        // done() sends the closing chunk. For /exact this happens at offset 49152, where 49152 +
        // 16384 equals the total.
        if (offset + chunk.size() == total) sink.done();
        return true;
      });
    };
  };
  server.server.Get("/chunked", stream(kStreamed));
  server.server.Get("/exact", stream(kCap));
  struct Case {
    const char* path;
    bool taken;
  };
  for (const Case& c : {Case{"/announced", false}, Case{"/chunked", false}, Case{"/exact", true}}) {
    SCOPED_TRACE(c.path);
    streamed = 0;
    auto request = HttpRequest::Get(server.Url(c.path));
    request->SetTimeout(10);
    request->SetMaxBodyBytes(kCap);
    request->Send();
    Finish(*request);
    EXPECT_EQ(request->bodyTooLarge(), !c.taken);
    if (c.taken) {
      EXPECT_EQ(request->result(), HttpRequest::Result::Success);
      EXPECT_EQ(request->text().size(), kCap);
      continue;
    }
    EXPECT_EQ(request->result(), HttpRequest::Result::ProtocolError);
    EXPECT_EQ(request->error(), "the answer is larger than 65536 bytes; the transfer was stopped");
    EXPECT_TRUE(request->text().empty());
    // What the socket buffers held when the client hung up, not the whole stream.
    EXPECT_LT(streamed.load(), kStreamed / 2);
  }
}

// A certificate and key for 127.0.0.1 in a folder of their own, made anew by each test.
struct TestCertificate {
  // The body may use key and cert because the default member initializers have already run. -nodes
  // leaves the key without a passphrase, so the server can load it unattended, and the
  // subjectAltName entry lets a client match the certificate against an IP address.
  TestCertificate() {
    std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
                       "subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert + " 2>/dev/null";
    // False when the openssl tool is missing or fails; the tests assert made before they start a
    // server.
    made = std::system(make.c_str()) == 0;
  }
  // Takes the certificate file along with the folder, so the object must outlive every request
  // that still needs the file.
  ~TestCertificate() { std::filesystem::remove_all(dir); }
  // Must stay declared before cert and key, whose initializers read it; members are initialized in
  // order of declaration.
  std::filesystem::path dir = testing_support::MakeTempFolder("pegdrop-tls");
  std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
  bool made = false;
};

TEST_F(HttpRequestTest, AnUntrustedCertificateIsRefused) {
  TestCertificate tls;
  ASSERT_TRUE(tls.made);
  httplib::SSLServer server(tls.cert.c_str(), tls.key.c_str());
  int port = 0;
  std::thread thread;
  Serve(server, port, thread);

  auto request = HttpRequest::Post("https://127.0.0.1:" + std::to_string(port) + "/echo", "{}");
  request->SetTimeout(5);
  request->Send();
  Finish(*request);
  EXPECT_EQ(request->result(), HttpRequest::Result::ConnectionError);
  // ConnectionError alone would also fit a server that is not there; the word in the message ties
  // the failure to the certificate.
  EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
  EXPECT_TRUE(request->text().empty());
  server.stop();
  thread.join();
}

TEST_F(HttpRequestTest, DroppingARequestInFlightAbortsIt) {
  auto request = HttpRequest::Get("http://127.0.0.1:9/");
  request->Send();
  // No Step() runs between Send() and reset(), so the request is still in flight whether or not
  // anything listens on that port. The count must rise on Send() and fall on reset() at once,
  // without a frame in between.
  EXPECT_EQ(platform::HttpClient::Instance().active(), 1u);
  request.reset();
  EXPECT_EQ(platform::HttpClient::Instance().active(), 0u);
}

// A second host on the loopback network, to which no token or body may be redirected.
class RedirectTest : public HttpRequestTest {
 protected:
  // Routes are set before the threads start, and both ports are bound before any test body builds
  // a URL from them. The wait at the end makes sure that both accept loops are up, so that
  // TearDown() stops servers that are really running.
  void SetUp() override {
    HttpRequestTest::SetUp();
    for (auto* server : {&first, &second}) {
      server->set_keep_alive_max_count(1);
      server->Get("/land", [this](const httplib::Request& req, httplib::Response& res) { Land(req, res); });
      server->Post("/land", [this](const httplib::Request& req, httplib::Response& res) { Land(req, res); });
    }
    first.Get("/go", [this](const httplib::Request& req, httplib::Response& res) { Go(req, res); });
    first.Post("/go", [this](const httplib::Request& req, httplib::Response& res) { Go(req, res); });
    firstPort = first.bind_to_any_port("127.0.0.1");
    secondPort = second.bind_to_any_port("127.0.0.2");
    threads.emplace_back([this] { first.listen_after_bind(); });
    threads.emplace_back([this] { second.listen_after_bind(); });
    while (!first.is_running() || !second.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The threads are joined before the fixture's members are destroyed, since the handlers use
  // this, the mutex and landed.
  void TearDown() override {
    first.stop();
    second.stop();
    for (auto& t : threads) t.join();
    HttpRequestTest::TearDown();
  }
  // Runs on a server thread, hence the lock. A missing header reads as an empty string, so a
  // request without a token is recorded as "GET token= body=".
  void Land(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    landed.push_back(req.method + " token=" + req.get_header_value("Token") + " body=" + req.body);
    res.set_content("landed", "text/plain");
  }
  // The first host answers /go with status and Location.
  void RedirectTo(int status, const std::string& location) {
    std::lock_guard lock(mutex);
    redirectStatus = status;
    redirectLocation = location;
  }
  void Go(const httplib::Request&, httplib::Response& res) {
    std::lock_guard lock(mutex);
    res.status = redirectStatus;
    res.set_header("Location", redirectLocation);
  }
  std::string Second(const std::string& scheme = "http") const {
    return scheme + "://127.0.0.2:" + std::to_string(secondPort) + "/land";
  }

  httplib::Server first, second;
  int firstPort = 0, secondPort = 0;
  std::vector<std::thread> threads;
  std::mutex mutex;
  // One line for each request that reached /land on either host; empty means that no redirect was
  // followed.
  std::vector<std::string> landed;
  int redirectStatus = 302;
  std::string redirectLocation;
};

TEST_F(RedirectTest, RedirectsThatWouldCarryATokenOrABodyAwayOrDropTlsAreNotFollowed) {
  struct Case {
    const char* method;
    int status;
    std::string location;
    const char* tokenHeader;  // null for none
    const char* why;
  };
  // Each target is judged from its Location before any connection is made: both servers speak
  // plain HTTP, so following an https case would give a ConnectionError, not the expected
  // ProtocolError. The scheme is judged before the host, as the first case breaks both rules and
  // names only the scheme. Plain http is refused even on the same host, a POST body counts without
  // any token, and the same address on another port counts as another host.
  const Case cases[] = {
      {"POST", 307, Second(), "Token", "is not https"},
      {"POST", 308, Second(), nullptr, "is not https"},
      {"GET", 302, Second(), "Token", "is not https"},
      {"GET", 301, Second(), nullptr, "is not https"},
      {"GET", 302, "http://127.0.0.1:" + std::to_string(firstPort) + "/land", nullptr, "is not https"},
      {"GET", 302, Second("https"), "Token", "leaves the host"},
      // Header names carry no case.
      {"GET", 302, Second("https"), "token", "leaves the host"},
      {"GET", 302, Second("https"), "TOKEN", "leaves the host"},
      {"POST", 307, Second("https"), nullptr, "leaves the host"},
      {"POST", 307, "https://127.0.0.1:" + std::to_string(secondPort) + "/land", "Token", "leaves the host"},
      {"GET", 302, "file:///etc/passwd", nullptr, "the redirect to file:///etc/passwd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.status) + " to " + c.location);
    RedirectTo(c.status, c.location);
    std::string url = "http://127.0.0.1:" + std::to_string(firstPort) + "/go";
    auto request = std::string(c.method) == "POST" ? HttpRequest::Post(url, "{\"secret\":1}") : HttpRequest::Get(url);
    if (c.tokenHeader) request->SetRequestHeader(c.tokenHeader, "session-token");
    request->SetTimeout(5);
    // Must exist before Send(), so that the line logged about the refused redirect is captured.
    testing_support::LogCapture log;
    request->Send();
    Finish(*request);
    EXPECT_EQ(request->result(), HttpRequest::Result::ProtocolError);
    EXPECT_NE(request->error().find(c.why), std::string::npos) << request->error();
    EXPECT_TRUE(log.Contains("not followed"));
    // Released at the end of each pass, before RedirectTo() takes the same mutex for the next
    // case. front() is evaluated only when the check fails, so an empty vector is never read.
    std::lock_guard lock(mutex);
    EXPECT_TRUE(landed.empty()) << landed.front();
  }
}

TEST_F(HttpRequestTest, AnHttpsRedirectOnTheSameHostKeepsTheTokenAndTheBody) {
  TestCertificate tls;
  ASSERT_TRUE(tls.made);
  // OpenSSL reads its default trusted certificates from the file this variable names. Being
  // self-signed, the certificate is its own root, so the client accepts this server.
  setenv("SSL_CERT_FILE", tls.cert.c_str(), 1);
  httplib::SSLServer server(tls.cert.c_str(), tls.key.c_str());
  server.set_keep_alive_max_count(1);
  std::mutex mutex;
  std::vector<std::string> landed;
  int redirectStatus = 0;
  auto go = [&](const httplib::Request&, httplib::Response& res) {
    std::lock_guard lock(mutex);
    res.status = redirectStatus;
    // A relative Location resolves against the request's URL, which keeps scheme, host and port
    // the same.
    res.set_header("Location", "/land");
  };
  auto land = [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    landed.push_back(req.method + " token=" + req.get_header_value("Token") + " body=" + req.body);
    res.set_content("landed", "text/plain");
  };
  server.Get("/go", go);
  server.Post("/go", go);
  server.Get("/land", land);
  server.Post("/land", land);
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  struct Case {
    const char* method;
    int status;
    const char* landed;
  };
  // 307 and 308 repeat the POST with its body; 303 turns it into a GET that keeps the token.
  const Case cases[] = {{"POST", 307, "POST token=session-token body={\"secret\":1}"},
                        {"POST", 308, "POST token=session-token body={\"secret\":1}"},
                        {"POST", 303, "GET token=session-token body="},
                        {"GET", 302, "GET token=session-token body="}};
  std::string url = "https://127.0.0.1:" + std::to_string(port) + "/go";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.status));
    {
      // The inner scope frees the mutex before Send(); the go handler needs it to answer.
      std::lock_guard lock(mutex);
      redirectStatus = c.status;
    }
    auto request = std::string(c.method) == "POST" ? HttpRequest::Post(url, "{\"secret\":1}") : HttpRequest::Get(url);
    request->SetRequestHeader("Token", "session-token");
    request->SetTimeout(5);
    request->Send();
    Finish(*request);
    EXPECT_EQ(request->result(), HttpRequest::Result::Success) << request->error();
    EXPECT_EQ(request->text(), "landed");
    // url() gives the address after the redirect, not the one the request was made with.
    EXPECT_EQ(request->url(), "https://127.0.0.1:" + std::to_string(port) + "/land");
    std::lock_guard lock(mutex);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed.front(), c.landed);
    // Emptied so that the size check of the next case again expects exactly one landing.
    landed.clear();
  }
  server.stop();
  thread.join();
  // Later tests in this process must not go on trusting this certificate.
  unsetenv("SSL_CERT_FILE");
}

TEST_F(HttpRequestTest, ATimeOutOfZeroOrLessIsRefusedSoAHangingServerEndsTheRequest) {
  testing_support::LoopbackServer server;
  server.server.Get("/hang", [&](const httplib::Request&, httplib::Response&) { server.Hang(); });
  for (double refused : {0.0, -1.0}) {
    auto request = HttpRequest::Get(server.Url("/hang"));
    request->SetTimeout(0.2);
    testing_support::LogCapture log;
    // The refused value must leave the earlier 0.2 seconds in force. That limit ends the request
    // with a ConnectionError long before Finish() gives up after ten seconds.
    request->SetTimeout(refused);
    EXPECT_TRUE(log.Contains("a time-out of")) << refused;
    request->Send();
    Finish(*request);
    EXPECT_EQ(request->result(), HttpRequest::Result::ConnectionError) << refused;
  }
}
