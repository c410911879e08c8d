// The HTTP client against loopback servers: a plain exchange with headers, and an HTTPS server whose
// certificate nobody vouches for, which the client must refuse.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <httplib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "platform/engine/Coroutine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "support/EngineFixture.h"

using platform::HttpRequest;

class HttpRequestTest : public testing_support::EngineFixture {
 protected:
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
    server.set_keep_alive_max_count(1);
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("Token", "t-" + req.get_header_value("Token"));
      res.set_content(req.body, "application/json");
    });
    port = server.bind_to_any_port("127.0.0.1");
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
  EXPECT_EQ(request->GetResponseHeader("token"), "t-abc");
  server.stop();
  thread.join();
}

TEST_F(HttpRequestTest, AnUntrustedCertificateIsRefused) {
  auto dir = testing_support::MakeTempFolder("pegdrop-tls");
  std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
  std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key +
                     " -out " + cert + " 2>/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  httplib::SSLServer server(cert.c_str(), key.c_str());
  int port = 0;
  std::thread thread;
  Serve(server, port, thread);

  auto request = HttpRequest::Post("https://127.0.0.1:" + std::to_string(port) + "/echo", "{}");
  request->SetTimeout(5);
  request->Send();
  Finish(*request);
  EXPECT_EQ(request->result(), HttpRequest::Result::ConnectionError);
  EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
  EXPECT_TRUE(request->text().empty());
  server.stop();
  thread.join();
  std::filesystem::remove_all(dir);
}

TEST_F(HttpRequestTest, DroppingARequestInFlightAbortsIt) {
  auto request = HttpRequest::Get("http://127.0.0.1:9/");
  request->Send();
  EXPECT_EQ(platform::HttpClient::Instance().active(), 1u);
  request.reset();
  EXPECT_EQ(platform::HttpClient::Instance().active(), 0u);
}
