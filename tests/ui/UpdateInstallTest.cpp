// Getting an update end to end against a server on 127.0.0.1: the feed is fetched, a release
// signed with a key made here replaces the per-user program, and every kind of bad feed,
// download or server leaves the program byte for byte as it was, with no file left behind and
// the reason in plain words.
#include <openssl/evp.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "UpdateTestServer.h"
#include "linux/qt/QtUpdateService.h"
#include "linux/qt/UpdateTransfer.h"

using dovrik::AppcastItem;
using dovrik::UpdateService;
using dovrik::qt::QtUpdateService;
using dovrik::qt::UpdateTransfer;
using Behaviour = UpdateTestServer::Behaviour;

namespace {

// A release key pair made for the test run.
class TestKey {
 public:
  TestKey() {
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
    EVP_PKEY* made = nullptr;
    if (EVP_PKEY_keygen_init(context.get()) == 1 && EVP_PKEY_keygen(context.get(), &made) == 1)
      key_.reset(made);
  }

  QByteArray publicKeyBase64() const {
    unsigned char raw[32];
    std::size_t size = sizeof raw;
    EVP_PKEY_get_raw_public_key(key_.get(), raw, &size);
    return QByteArray(reinterpret_cast<const char*>(raw), static_cast<qsizetype>(size)).toBase64();
  }

  std::string signatureBase64(const QByteArray& message) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
    unsigned char signature[64];
    std::size_t size = sizeof signature;
    EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get());
    EVP_DigestSign(context.get(), signature, &size,
                   reinterpret_cast<const unsigned char*>(message.constData()),
                   static_cast<std::size_t>(message.size()));
    return QByteArray(reinterpret_cast<const char*>(signature), static_cast<qsizetype>(size))
        .toBase64()
        .toStdString();
  }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{nullptr, &EVP_PKEY_free};
};

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class UpdateInstallTest : public QObject {
  Q_OBJECT

  QTemporaryDir home_;
  QString bin_ = home_.path() + "/.local/bin";
  QString program_ = bin_ + "/dovrik";
  // A release is the agent; the client stays until the new agent renews it.
  QString agentFolder_ = home_.path() + "/.local/libexec/dovrik";
  QString agent_ = agentFolder_ + "/dovrik-agent";
  const QByteArray installed_ = "#!/bin/sh\necho 1.0\n";
  const QByteArray release_ = QByteArray("#!/bin/sh\necho 2.0\n") + QByteArray(300000, '#');
  TestKey key_;
  UpdateTestServer server_;

  AppcastItem signedItem(const QByteArray& path) const {
    AppcastItem item;
    item.shortVersion = "2.0";
    item.url = server_.url(path).toStdString();
    item.length = static_cast<std::uint64_t>(release_.size());
    item.edSignature = key_.signatureBase64(release_);
    return item;
  }

  QtUpdateService service(const QString& feed, std::chrono::milliseconds silence) const {
    return {feed, key_.publicKeyBase64(), program_, silence};
  }

  // Waits, bounded, for the service to answer.
  template <typename Result, typename Start>
  static std::optional<Result> answer(Start start) {
    std::optional<Result> result;
    start([&result](Result r) { result = std::move(r); });
    (void)QTest::qWaitFor([&] { return result.has_value(); }, 10000);
    return result;
  }

  std::optional<std::string> install(const AppcastItem& item,
                                     std::chrono::milliseconds silence = std::chrono::seconds(5)) {
    QtUpdateService updates = service(server_.url("/feed"), silence);
    const auto error = answer<std::optional<std::string>>(
        [&](auto done) { updates.install(item, std::move(done)); });
    return error ? *error : std::string("no answer");
  }

  std::string feedError(const QString& feed, std::chrono::milliseconds silence) {
    QtUpdateService updates = service(feed, silence);
    const auto result =
        answer<UpdateService::FeedResult>([&](auto done) { updates.fetchFeed(std::move(done)); });
    return result ? result->error : "no answer";
  }

  bool programUntouched() const {
    return readFile(program_) == installed_ &&
           QDir(bin_).entryList(QDir::Files | QDir::Hidden | QDir::System) ==
               QStringList{"dovrik"} &&
           QDir(agentFolder_).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
  }

 private Q_SLOTS:
  void initTestCase() {
    qputenv("HOME", QFile::encodeName(home_.path()));
    QVERIFY(QDir().mkpath(bin_));
  }

  void init() {
    QDir(agentFolder_).removeRecursively();
    QFile::remove(program_);
    QFile program(program_);
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write(installed_);
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void aSignedReleaseFromTheFeedReplacesTheAgent() {
    const AppcastItem release = signedItem("/dovrik-2.0");
    server_.route("/dovrik-2.0", {Behaviour::serve, release_, {}});
    const QString feedText = QStringLiteral(
        "<rss xmlns:sparkle='http://www.andymatuschak.org/xml-namespaces/sparkle'><channel><item>"
        "<enclosure url='%1' length='%2' sparkle:shortVersionString='2.0' "
        "sparkle:edSignature='%3'/></item></channel></rss>");
    server_.route("/feed", {Behaviour::serve,
                            feedText.arg(QString::fromStdString(release.url))
                                .arg(release_.size())
                                .arg(QString::fromStdString(release.edSignature))
                                .toUtf8(),
                            {}});
    QtUpdateService updates = service(server_.url("/feed"), std::chrono::seconds(5));
    QVERIFY(updates.hasFeed());
    QCOMPARE(updates.installKind(), UpdateService::InstallKind::perUser);
    const auto feed =
        answer<UpdateService::FeedResult>([&](auto done) { updates.fetchFeed(std::move(done)); });
    QVERIFY(feed && feed->error.empty());
    QCOMPARE(feed->items.size(), std::size_t(1));
    QCOMPARE(feed->items[0].edSignature, release.edSignature);

    QCOMPARE(install(feed->items[0]), std::nullopt);
    QCOMPARE(readFile(agent_), release_);
    QVERIFY(QFileInfo(agent_).isExecutable());
    QCOMPARE(QDir(agentFolder_).entryList(QDir::Files | QDir::Hidden), QStringList{"dovrik-agent"});
    QCOMPARE(readFile(program_), installed_);
  }

  void aFaultyReleaseLeavesTheProgramAsItWas() {
    server_.route("/good", {Behaviour::serve, release_, {}});
    server_.route("/cut", {Behaviour::closeEarly, release_, {}});
    server_.route("/quiet", {Behaviour::stayQuiet, {}, {}});
    server_.route("/away", {Behaviour::redirect, {}, "http://192.0.2.1/dovrik"});
    const auto variant = [&](const QByteArray& path, auto change) {
      AppcastItem item = signedItem(path);
      change(item);
      return item;
    };
    const auto size = static_cast<std::uint64_t>(release_.size());
    const struct {
      AppcastItem item;
      std::string says;
    } cases[] = {
        {variant("/good", [&](auto& i) { i.edSignature = key_.signatureBase64("other"); }),
         "The update's signature does not match; nothing was installed."},
        {variant("/good", [&](auto& i) { i.length = size + 1; }),
         "The download was shorter than the feed says (300019 of 300020 bytes)."},
        {variant("/good", [&](auto& i) { i.length = size - 1; }),
         "The download was longer than the feed says (more than 300018 bytes); nothing was "
         "installed."},
        {variant("/cut", [](auto&) {}),
         "The update server closed the connection before the transfer was complete."},
        {variant("/away", [](auto&) {}),
         "The update server sent the download to an address that is not secure "
         "(http://192.0.2.1/dovrik); nothing was downloaded."},
        {variant("/good", [](auto& i) { i.url = "http://192.0.2.1/dovrik"; }),
         "The update address http://192.0.2.1/dovrik is not a secure (HTTPS) address; nothing "
         "was downloaded."},
    };
    for (const auto& faulty : cases) {
      QCOMPARE(install(faulty.item), faulty.says);
      QVERIFY(programUntouched());
    }
    QCOMPARE(install(signedItem("/quiet"), std::chrono::milliseconds(300)),
             "The update server did not answer within 0.3 seconds.");
    QVERIFY(programUntouched());
  }

  void aBadFeedSaysWhy() {
    server_.route("/garbage", {Behaviour::serve, "\x1f\x8b\x08 not xml", {}});
    server_.route("/huge", {Behaviour::stream, {}, {}});
    server_.route("/quiet", {Behaviour::stayQuiet, {}, {}});
    QVERIFY(feedError(server_.url("/garbage"), std::chrono::seconds(5))
                .starts_with("The update feed could not be read: "));
    QCOMPARE(feedError(server_.url("/huge"), std::chrono::seconds(5)),
             "The update feed is larger than 1 MB.");
    QTRY_VERIFY_WITH_TIMEOUT(server_.streamEnded(), 10000);
    QVERIFY(server_.streamed() < 10 * 1024 * 1024);
    QCOMPARE(feedError(server_.url("/missing"), std::chrono::seconds(5)),
             "The update server answered with an error (HTTP 404).");
    QCOMPARE(feedError(server_.url("/quiet"), std::chrono::milliseconds(300)),
             "The update server did not answer within 0.3 seconds.");
    QCOMPARE(feedError("http://192.0.2.1/feed", std::chrono::seconds(5)),
             "The update address http://192.0.2.1/feed is not a secure (HTTPS) address; nothing "
             "was downloaded.");
  }

  // A name could resolve anywhere, so plain HTTP is allowed only to the literal loopback address.
  void fetchesOnlyOverHttpsOrFromThisMachine() {
    for (const char* allowed : {"https://example.org/f", "http://127.0.0.1:8/f", "http://[::1]/f"})
      QVERIFY2(UpdateTransfer::isAllowedAddress(QUrl(allowed)), allowed);
    for (const char* refused :
         {"http://localhost/f", "http://127.0.0.1.example.org/f", "ftp://example.org/f",
          "https://user:secret@example.org/f", "file:///tmp/f", "https:///f"})
      QVERIFY2(!UpdateTransfer::isAllowedAddress(QUrl(refused)), refused);
  }

  // Where the program really lies decides, past symbolic links; only the user's own copy is
  // ever replaced.
  void onlyTheUsersOwnCopyReplacesItself() {
    const auto kind = [](const QString& path) {
      return QtUpdateService(QString(), QByteArray(), path).installKind();
    };
    const QString elsewhere = home_.path() + "/build/dovrik";
    QVERIFY(QDir().mkpath(home_.path() + "/build"));
    QVERIFY(QFile::copy(program_, elsewhere));
    QVERIFY(QFile::link(program_, home_.path() + "/to-installed"));
    QCOMPARE(kind(home_.path() + "/to-installed"), UpdateService::InstallKind::perUser);
    QCOMPARE(kind(elsewhere), UpdateService::InstallKind::unmanaged);
    QCOMPARE(kind("/usr/bin/dovrik"), UpdateService::InstallKind::packaged);
    QCOMPARE(kind("/usr/local/bin/dovrik"), UpdateService::InstallKind::unmanaged);
    QVERIFY(!QtUpdateService(QString(), QByteArray(), program_).hasFeed());

    // A link in ~/.local/bin to another copy does not make that copy the user's own.
    QVERIFY(QFile::rename(program_, program_ + ".real"));
    QVERIFY(QFile::link(elsewhere, program_));
    QCOMPARE(kind(program_), UpdateService::InstallKind::unmanaged);
    QFile::remove(program_);
    QVERIFY(QFile::rename(program_ + ".real", program_));

    server_.route("/good", {Behaviour::serve, release_, {}});
    QtUpdateService packaged(server_.url("/feed"), key_.publicKeyBase64(), "/usr/bin/dovrik");
    const auto error = answer<std::optional<std::string>>(
        [&](auto done) { packaged.install(signedItem("/good"), std::move(done)); });
    QVERIFY(error && *error && (*error)->find("package manager") != std::string::npos);
  }
};

QTEST_GUILESS_MAIN(UpdateInstallTest)
#include "UpdateInstallTest.moc"
