// The single-instance channel: where its socket lives, which lock keeps two instances off one data
// folder, and whom it listens to.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "shell/single_instance.h"

namespace quillon {
namespace {

class RuntimeDir {
 public:
  explicit RuntimeDir(const QString& path) : old_(qgetenv("XDG_RUNTIME_DIR")) { qputenv("XDG_RUNTIME_DIR", path.toUtf8()); }
  ~RuntimeDir() { qputenv("XDG_RUNTIME_DIR", old_); }

 private:
  QByteArray old_;
};

QString MakeFolder(const QTemporaryDir& home, const char* name, mode_t mode) {
  const QString path = home.path() + '/' + name;
  ::mkdir(QFile::encodeName(path).constData(), mode);
  ::chmod(QFile::encodeName(path).constData(), mode);
  return path;
}

TEST(SingleInstance, TheSocketLivesInAPrivateFolder) {
  QTemporaryDir home;
  const QString privateRun = MakeFolder(home, "run", 0700);
  const QString data = MakeFolder(home, "data", 0700);
  {
    RuntimeDir env(privateRun);
    EXPECT_EQ(SingleInstance::ServerPath(data), privateRun + "/quillon.socket");
  }
  // A runtime folder others may write to is not used; neither is the shared temporary folder itself.
  const QString shared = MakeFolder(home, "shared", 0777);
  for (const QString& runtime : {shared, QString()}) {
    RuntimeDir env(runtime);
    const QString path = SingleInstance::ServerPath(data, true);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_FALSE(path.startsWith(shared));
    const QByteArray folder = QFile::encodeName(path.section('/', 0, -2));
    EXPECT_NE(folder, QFile::encodeName(QDir::tempPath()));
    struct stat st {};
    ASSERT_EQ(::lstat(folder.constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::getuid());
    EXPECT_EQ(st.st_mode & 077, 0u);
  }
}

TEST(SingleInstance, OneInstancePerDataFolderWhateverTheRuntimeFolder) {
  QTemporaryDir home;
  const QString data = home.path() + "/data";
  auto first = std::make_unique<SingleInstance>();
  {
    RuntimeDir env(MakeFolder(home, "run1", 0700));
    ASSERT_TRUE(first->TryBecomePrimary(data));
    EXPECT_TRUE(first->IsListening());
  }
  {
    RuntimeDir env(MakeFolder(home, "run2", 0700));
    SingleInstance second;
    EXPECT_FALSE(second.TryBecomePrimary(data));
    SingleInstance elsewhere;
    EXPECT_TRUE(elsewhere.TryBecomePrimary(home.path() + "/other-data"));
  }
  // Once the first has gone, the data folder is free again.
  first.reset();
  RuntimeDir env(MakeFolder(home, "run3", 0700));
  SingleInstance third;
  EXPECT_TRUE(third.TryBecomePrimary(data));
}

// Connects to the socket as another user (a forked child that gives up root) and sends a message.
bool SendAsOtherUser(const QString& socketPath, const char* message) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, QFile::encodeName(socketPath).constData(), sizeof addr.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) ::_exit(3);
    const std::string line = std::string(message) + "\n";
    if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(4);
    ::usleep(200000);
    ::_exit(0);
  }
  int status = 0;
  // Keep the server's event loop running while the child talks to it.
  QElapsedTimer t;
  t.start();
  while (::waitpid(pid, &status, WNOHANG) == 0 && t.elapsed() < 5000) QTest::qWait(10);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SingleInstance, OnlyTheSameUserIsHeard) {
  if (::getuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
  QTemporaryDir home;
  const QString run = MakeFolder(home, "run", 0700);
  RuntimeDir env(run);
  SingleInstance primary;
  ASSERT_TRUE(primary.TryBecomePrimary(home.path() + "/data"));
  QSignalSpy terminate(&primary, &SingleInstance::terminateRequested);
  // Open the folder and the socket to everyone, as a careless setup might: the peer check still holds.
  const QString socket = SingleInstance::ServerPath(home.path() + "/data");
  ::chmod(QFile::encodeName(home.path()).constData(), 0755);
  ::chmod(QFile::encodeName(run).constData(), 0755);
  ::chmod(QFile::encodeName(socket).constData(), 0777);
  ASSERT_TRUE(SendAsOtherUser(socket, SingleInstance::kTerminate));
  QTest::qWait(200);
  EXPECT_EQ(terminate.count(), 0);
  ::chmod(QFile::encodeName(run).constData(), 0700);
  ASSERT_TRUE(SingleInstance::SendToPrimary(SingleInstance::kTerminate, home.path() + "/data"));
  EXPECT_TRUE(terminate.wait(2000));
}

// Without a runtime folder the socket is in the data folder, or (a data folder whose path is too long
// for a socket, or that is not private) in a fresh private folder whose name the data folder keeps; a
// folder someone else made, or one that is not private, is never used. "-STOP" and the hand-over to
// the running instance reach it.
TEST(SingleInstance, WithoutARuntimeFolderTheSocketStaysPrivateAndReachable) {
  QTemporaryDir home;
  RuntimeDir env{QString()};
  const QString shortData = MakeFolder(home, "data", 0700);
  const QString longData = home.path() + '/' + QString(60, 'd') + '/' + QString(60, 'e');
  QDir().mkpath(longData);
  ::chmod(QFile::encodeName(longData).constData(), 0700);
  const QString openData = MakeFolder(home, "open-data", 0755);
  EXPECT_EQ(SingleInstance::ServerPath(shortData, true), shortData + "/quillon.socket");
  for (const QString& data : {longData, openData}) {
    SCOPED_TRACE(data.toStdString());
    EXPECT_TRUE(SingleInstance::ServerPath(data).isEmpty());  // a later start makes nothing
    const QString path = SingleInstance::ServerPath(data, true);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.startsWith(QDir::tempPath() + "/quillon-"));
    EXPECT_EQ(SingleInstance::ServerPath(data), path);  // found again through the record
    const QByteArray folder = QFile::encodeName(path.section('/', 0, -2));
    struct stat st {};
    ASSERT_EQ(::lstat(folder.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, ::getuid());
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    if (::getuid() == 0) {
      // The recorded folder taken over by another user: not used, a fresh one is made.
      ASSERT_EQ(::chown(folder.constData(), 65534, 65534), 0);
      EXPECT_TRUE(SingleInstance::ServerPath(data).isEmpty());
      const QString fresh = SingleInstance::ServerPath(data, true);
      EXPECT_NE(fresh, path);
      EXPECT_FALSE(fresh.isEmpty());
      ::chown(folder.constData(), 0, 0);
      QDir(QFile::decodeName(QFile::encodeName(fresh.section('/', 0, -2)))).removeRecursively();
    }
    ::rmdir(folder.constData());
  }

  // A running instance is stopped and brought to the front through it.
  const QString data = home.path() + "/live-data";
  SingleInstance primary;
  ASSERT_TRUE(primary.TryBecomePrimary(data));
  EXPECT_TRUE(primary.IsListening());
  QSignalSpy activate(&primary, &SingleInstance::activateRequested);
  QSignalSpy terminate(&primary, &SingleInstance::terminateRequested);
  ASSERT_TRUE(SingleInstance::SendToPrimary(SingleInstance::kActivate, data));
  EXPECT_TRUE(activate.wait(2000));
  ASSERT_TRUE(SingleInstance::SendToPrimary(SingleInstance::kTerminate, data));
  EXPECT_TRUE(terminate.wait(2000));
  const QString socket = SingleInstance::ServerPath(data);
  primary.Release();
  if (socket.startsWith(QDir::tempPath() + "/quillon-")) QDir(socket.section('/', 0, -2)).removeRecursively();
}

}  // namespace
}  // namespace quillon
