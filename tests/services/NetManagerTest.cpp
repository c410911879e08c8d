// The server client against a loopback server: wire form and signature of the messages, replies
// turned into messages for their handlers, and the result codes of failures.
#include <gtest/gtest.h>

#include "core/QvGameFramework.h"
#include "data/DataFixture.h"
#include "data/Utility.h"
#include "platform/engine/Application.h"
#include "platform/net/HttpClient.h"
#include "services/LoopbackServer.h"
#include "services/NetManager.h"
#include "services/PluginManager.h"

using testing_support::LoopbackServer;

// Points the server client at a loopback server and records both directions. Reply() sets what an
// endpoint answers, the endpoint notes each request in received, and the handlers added in SetUp
// collect the replies in codes and users. A test sets its replies, sends, calls Settle() and only
// then compares, because requests are answered on the server's own threads.
class NetManagerTest : public testing_support::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    // Applied ahead of Start() and the first use of the client below. The 300 ms limit keeps the
    // test with a hanging endpoint short.
    platform::Settings::Instance().Apply({{"serverUrl", server.Url("/")}, {"serverTimeoutMs", 300}});
    Start();
    net = &NetManager::Instance();
    // Failures of the client arrive here too, as ResultCode messages, so codes shows both what the
    // server answered and what the client reported itself.
    net->AddHandler<ResultCode>(ServerToClientHandler(this, [this](const QvGame::EventArgs* m) {
      codes.push_back(*dynamic_cast<const ResultCode*>(m)->Code);
    }));
    net->AddHandler<UserData>(ServerToClientHandler(this, [this](const QvGame::EventArgs* m) {
      users.push_back(*dynamic_cast<const UserData*>(m));
    }));
  }
  // The next replies of the endpoint; the server calls the first handler of a path, so each path
  // gets one handler that answers with what the test set last.
  void Reply(const std::string& path, const std::string& body, int status = 200, const std::string& token = {},
             const std::string& tokenHeader = "Token", bool chunked = false) {
    // The endpoint runs on a server thread and uses the same map, so replacing an answer and
    // reading it must exclude each other.
    std::lock_guard lock(mutex);
    // Has to be asked before the assignment below, which inserts the path; afterwards it would
    // look known and no endpoint would be registered.
    bool first = !replies.contains(path);
    replies[path] = {body, status, token, tokenHeader, chunked};
    if (!first) return;
    server.server.Post(path, [this, path](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      received.push_back({req.body, req.get_header_value("Token"), req.get_header_value("Content-Type")});
      // The reference into the map stays valid and unchanged because the lock is held until the
      // answer has been handed over.
      const Answer& a = replies[path];
      res.status = a.status;
      // An empty token means a reply with no token header at all, which is how the tests check
      // that the client keeps the one it has.
      if (!a.token.empty()) res.set_header(a.tokenHeader, a.token);
      // A chunked answer does not announce its length, so the client can notice an oversized body
      // only while reading it.
      if (a.chunked)
        testing_support::SendChunked(res, a.body, "application/json");
      else
        res.set_content(a.body, "application/json");
    });
  }
  struct Answer {
    std::string body;
    int status;
    std::string token, tokenHeader;
    bool chunked;
  };
  // Guards replies and received, which the test thread and the server threads share.
  std::mutex mutex;
  std::map<std::string, Answer> replies;
  struct Received {
    std::string body, token, contentType;
  };

  LoopbackServer server;
  NetManager* net = nullptr;
  std::vector<std::string> codes;
  std::vector<UserData> users;
  std::vector<Received> received;
};

// Before a session exists the Token header carries the signature of the body; the reply's token
// then takes its place in later requests.
TEST_F(NetManagerTest, AuthSendsTheSignedRequestAndKeepsTheToken) {
  Reply("/auth", R"({"name":"ResultCode","Code":"0"})", 200, "session-1");
  const std::string deviceId = "0123456789abcdef0123456789abcdef";
  PluginManager::Instance().deviceId = deviceId;
  net->Auth("fb42");
  Settle();
  ASSERT_EQ(received.size(), 1u);
  // Compared as text, not as parsed JSON: the signature is computed over these exact characters,
  // so field order and the written nulls matter.
  std::string expected = R"({"name":"AuthRequest","DeviceId":")" + deviceId + R"(","FacebookId":"fb42",)" +
                         R"("GameId":"com.pegdrop.game","Table":null})";
  EXPECT_EQ(received[0].body, expected);
  EXPECT_EQ(received[0].contentType, "application/json;charset=utf-8");
  // md5(key + "/" + md5(body + "/" + key)), worked out with another MD5 implementation.
  EXPECT_EQ(received[0].token, "6da12d1c3c36cc3d17508cee3905c667");
  EXPECT_EQ(codes, std::vector<std::string>{"0"});
  EXPECT_TRUE(net->IsAuth());

  // Later messages carry the session token; a reply without one keeps it.
  Reply("/data", R"({"name":"UserData","UserId":"u1","Coin":5,"Dollar":1.25,"Extra":true})");
  // Only UserId is set, so the body checked below also shows how untouched fields are written:
  // numbers as 0 or 0.0, texts as null.
  UserData mine;
  mine.UserId = "u1";
  net->SendMessage(mine);
  Settle();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[1].token, "session-1");
  EXPECT_EQ(received[1].body, R"({"name":"UserData","UserId":"u1","Version":0,"Table":null,"Coin":0,"Dollar":0.0,)"
                              R"("Ads":0,"UserName":null,"Avatar":null,"GameData":null})");
  // The reply has a field the message type lacks, "Extra", and leaves out UserName; the first is
  // ignored and the second stays unset.
  ASSERT_EQ(users.size(), 1u);
  EXPECT_EQ(users[0].Coin, 5);
  EXPECT_FLOAT_EQ(users[0].Dollar, 1.25f);
  EXPECT_FALSE(users[0].UserName);
  EXPECT_TRUE(net->IsAuth());
}

TEST_F(NetManagerTest, SignatureIsADoubleMd5WithTheKey) {
  // Worked by hand: inner = md5("{}/pD4kR8mQ2xW7nT5zL"), signature = md5("pD4kR8mQ2xW7nT5zL/" + inner).
  ASSERT_EQ(NetManager::key(), "pD4kR8mQ2xW7nT5zL");
  // Checks the inner hash alone, so a failure tells a wrong MD5 from a wrong joining of its parts
  // in Sign().
  EXPECT_EQ(QvGame::Utility::Md5Sum("{}/pD4kR8mQ2xW7nT5zL"), "9a7a56399a129662e0a757695a54e16c");
  EXPECT_EQ(NetManager::Sign("{}"), "1cd3252f2c282a95bd1e57c9ec65ad86");
}

TEST_F(NetManagerTest, RepliesGiveTheResultCodes) {
  // One reply and the codes it must produce. An unknown name is dropped without a code; a missing
  // name, unreadable text or a field of the wrong type gives 1009. Status 500 gives 1001 even
  // though its body holds a valid code 7, so the body of an HTTP error is not dispatched.
  struct Case {
    std::string body;
    int status;
    std::vector<std::string> codes;
  } cases[] = {
      {R"({"name":"Unknown"})", 200, {}},
      {R"({"Code":"0"})", 200, {"1009"}},
      {"not json", 200, {"1009"}},
      {"", 200, {"1009"}},
      {R"({"name":"UserData","Coin":"many"})", 200, {"1009"}},
      {R"({"name":"ResultCode","Code":"7"})", 500, {"1001"}},
      {R"({"name":"ResultCode","Code":"7"})", 200, {"7"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.body + " / " + std::to_string(c.status));
    // The fixture's list lives through all rows, so codes of the previous row must go first.
    codes.clear();
    Reply("/data", c.body, c.status, "renewed");
    RequestCode request;
    net->SendMessage(request);
    Settle();
    EXPECT_EQ(codes, c.codes);
  }
}

TEST_F(NetManagerTest, TheTokenReplyHeaderIsFoundWhateverItsCase) {
  // Header names carry no case; HTTP/2 sends them all in lower case.
  for (const char* header : {"Token", "token", "TOKEN"}) {
    SCOPED_TRACE(header);
    // The header's spelling is part of the token, for example "session-TOKEN", so a token left
    // from the previous pass cannot satisfy the check.
    Reply("/auth", R"({"name":"ResultCode","Code":"0"})", 200, std::string("session-") + header, header);
    net->Auth("fb42");
    Settle();
    ASSERT_TRUE(net->IsAuth());
    // This reply carries no token, so it cannot replace the one under test.
    Reply("/data", R"({"name":"ResultCode","Code":"0"})");
    RequestCode request;
    net->SendMessage(request);
    Settle();
    // The list grows over the passes; its last entry is the "/data" request just sent.
    EXPECT_EQ(received.back().token, std::string("session-") + header);
  }
}

TEST_F(NetManagerTest, DeepOrOversizedRepliesGiveCodesAndLeaveTheTokenAlone) {
  // A well-formed ResultCode of a little over 1,048,576 bytes against a cap of 131,072. Had it
  // been dispatched, its code 7 would appear instead of 1001.
  const std::string big = R"({"name":"ResultCode","Code":"7","pad":")" + std::string(1 << 20, 'x') + "\"}";
  // The nested replies take two bytes a level, so 60,000 levels are 120,000 bytes: below the size
  // cap, and thus refused for their depth.
  struct Case {
    const char* name;
    std::string body;
    bool chunked;
    std::string code;
    const char* logged;
  };
  // The oversized ones first: they must not renew the token, which the others do.
  const Case cases[] = {
      {"a 1 MB reply", big, false, "1001", "the answer is larger than 131072 bytes; the transfer was stopped"},
      {"a 1 MB reply in chunks", big, true, "1001", "the answer is larger than 131072 bytes; the transfer was stopped"},
      {"a deep value in a field", R"({"name":"UserData","UserName":)" + testing_support::NestedArrays(30000) + "}", false,
       "1009", "nested deeper than 128 levels"},
      {"a deep reply", testing_support::NestedArrays(60000), false, "1009", "nested deeper than 128 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    codes.clear();
    Reply("/data", c.body, 200, "renewed", "Token", c.chunked);
    // Created anew for each row, so the count of 1 below covers this reply alone.
    testing_support::LogCapture log;
    RequestCode request;
    net->SendMessage(request);
    Settle();
    EXPECT_EQ(codes, std::vector<std::string>{c.code});
    EXPECT_EQ(log.Count(c.logged), 1);
    if (c.code == "1001") {
      EXPECT_FALSE(net->IsAuth());  // an oversized reply is not taken at all
    }
    // The reply's text must not be copied into the log; a failure prints just the first 200
    // characters for the same reason.
    for (const std::string& line : log.lines()) EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
  }
}

// The test starts without a session, so IsAuth() could become true only by taking the token from
// the error reply.
TEST_F(NetManagerTest, AnHttpErrorDoesNotRenewTheToken) {
  Reply("/data", R"({"name":"ResultCode","Code":"7"})", 500, "renewed");
  ResultCode message;
  net->SendMessage(message);
  Settle();
  EXPECT_FALSE(net->IsAuth());
}

TEST_F(NetManagerTest, NoConnectionOrNoReplyGives1000) {
  // Registered directly, since Reply() can only answer. The client's 300 ms limit ends the wait.
  server.server.Post("/data", [this](const httplib::Request&, httplib::Response&) { server.Hang(); });
  CashOutData cashOut;
  net->SendMessage(cashOut);
  Settle();
  EXPECT_EQ(codes, std::vector<std::string>{"1000"});

  // A port on which nothing is expected to listen: the connection itself fails, yet the code is
  // the same as for a missing reply.
  data->globalConfigDataList[0].dataUrl = "http://127.0.0.1:9/data";
  net->SendMessage(cashOut);
  Settle();
  EXPECT_EQ(codes, (std::vector<std::string>{"1000", "1000"}));
}

TEST_F(NetManagerTest, HandlersRunInOrderAndRemoveByIdentity) {
  std::vector<int> calls;
  // Both listeners write into one list, which makes the order between them visible.
  struct Listener {
    std::vector<int>* calls;
    int n;
    void On(const QvGame::EventArgs*) { calls->push_back(n); }
  } first{&calls, 1}, second{&calls, 2};
  net->AddHandler<RequestCode>(ServerToClientHandler(&first, &Listener::On));
  net->AddHandler<RequestCode>(ServerToClientHandler(&second, &Listener::On));
  // DispatchProto() calls the handlers before it returns, so no Settle() is needed before the
  // checks.
  net->DispatchProto(R"({"name":"RequestCode","Code":"x"})");
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));

  // A newly built handler with the same object and method matches the one added earlier; the
  // second listener, with the same method but another object, stays.
  net->RemoveHandler<RequestCode>(ServerToClientHandler(&first, &Listener::On));
  net->DispatchProto(R"({"name":"RequestCode"})");
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
  net->RemoveHandler<RequestCode>(ServerToClientHandler(&second, &Listener::On));
  net->DispatchProto(R"({"name":"RequestCode"})");
  // With no handler left the message is dropped, and as the next check shows, that is not reported
  // as an error.
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_TRUE(codes.empty());

  // A handler that throws turns into 1009.
  net->AddHandler<RequestCode>(ServerToClientHandler(&first, [](const QvGame::EventArgs*) {
    throw std::runtime_error("handler failed");
  }));
  // The exception does not leave DispatchProto(); it reaches the ResultCode handler of SetUp as a
  // code.
  net->DispatchProto(R"({"name":"RequestCode"})");
  EXPECT_EQ(codes, std::vector<std::string>{"1009"});
}

TEST_F(NetManagerTest, ReadJsonDataRefusesABodyPastTheCap) {
  // Valid JSON, an array holding only blanks, so its size is the one reason to refuse it.
  const std::string big = "[" + std::string(1 << 20, ' ') + "]";
  server.server.Get("/big.json", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(big, "application/json");
  });
  server.server.Get("/streamed.json", [&](const httplib::Request&, httplib::Response& res) {
    testing_support::SendChunked(res, big, "application/json");
  });
  for (const char* path : {"/big.json", "/streamed.json"}) {
    SCOPED_TRACE(path);
    // Holding optionals tells a callback that ran with nothing from one that never ran; exactly
    // one empty entry is expected.
    std::vector<std::optional<std::string>> bodies;
    testing_support::LogCapture log;
    QvGame::QvGameFramework::Instance().StartCoroutine(
        NetManager::ReadJsonData(server.Url(path), [&](const std::optional<std::string>& b) { bodies.push_back(b); }));
    Settle();
    EXPECT_EQ(bodies, std::vector<std::optional<std::string>>{std::nullopt});
    EXPECT_EQ(log.Count("larger than 131072 bytes"), 1);
  }
}

TEST_F(NetManagerTest, ReadJsonDataGivesTheBodyOrNothing) {
  server.server.Get("/ok.json", [](const httplib::Request& req, httplib::Response& res) {
    EXPECT_EQ(req.get_header_value("Content-Type"), "application/json;charset=utf-8");
    // A plain download sends the JSON content type but neither signature nor session token.
    EXPECT_FALSE(req.has_header("Token"));
    res.set_content("[1]", "application/json");
  });
  server.server.Get("/missing.json", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
  std::vector<std::optional<std::string>> bodies;
  auto& host = QvGame::QvGameFramework::Instance();
  // The three downloads run side by side and may finish in any order, so the results are counted
  // rather than compared by position.
  for (std::string url : {server.Url("/ok.json"), server.Url("/missing.json"), std::string("http://127.0.0.1:9/x")})
    host.StartCoroutine(NetManager::ReadJsonData(url, [&](const std::optional<std::string>& b) { bodies.push_back(b); }));
  Settle();
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_EQ(std::count(bodies.begin(), bodies.end(), std::optional<std::string>("[1]")), 1);
  EXPECT_EQ(std::count(bodies.begin(), bodies.end(), std::nullopt), 2);
}
