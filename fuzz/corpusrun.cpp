// Runs a fuzz target without the fuzzer, as a test: every file of the corpus
// folders given on the command line, every prefix of it (a file cut short),
// and a fixed series of mutations of it (bytes changed, lines dropped and
// doubled, line ends changed). The same inputs on every run, so a failure
// is repeatable; the fuzzer proper runs far longer (see fuzz/README.md).
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {
long runs = 0;

void run(const QByteArray& bytes)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    ++runs;
}

void runFile(const QByteArray& bytes, int mutations)
{
    run(bytes);
    const qsizetype step = bytes.size() <= 1500 ? 1 : bytes.size() / 1500 + 1;
    for (qsizetype n = 0; n < bytes.size(); n += step)
        run(bytes.left(n));
    QRandomGenerator rng(0x5eed + quint32(bytes.size()));
    const char specials[] = {'\r', '\n', '|', ' ', '0', '9', '-', '.', ',', '\'', '"', char(0xE9), char(0)};
    QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < mutations && !bytes.isEmpty(); ++i) {
        QByteArray m = bytes;
        switch (i % 5) {
        case 0:  // a byte changed to a character that means something in these files
            m[rng.bounded(int(m.size()))] = specials[rng.bounded(int(sizeof specials))];
            break;
        case 1:  // a byte changed to anything
            m[rng.bounded(int(m.size()))] = char(rng.bounded(256));
            break;
        case 2: {  // a line dropped
            QList<QByteArray> l = lines;
            l.removeAt(rng.bounded(int(l.size())));
            m = l.join('\n');
            break;
        }
        case 3: {  // a line doubled
            QList<QByteArray> l = lines;
            const int at = rng.bounded(int(l.size()));
            l.insert(at, l.at(at));
            m = l.join('\n');
            break;
        }
        default:  // bytes inserted in the middle of a line
            m.insert(rng.bounded(int(m.size())), QByteArray(rng.bounded(1, 40), 'X'));
            break;
        }
        run(m);
    }
}
}

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        QStringList paths;
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                paths << it.next();
            paths.sort();
        } else {
            paths << arg;
        }
        for (const QString& p : paths) {
            QFile f(p);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(p));
                return 1;
            }
            runFile(f.readAll(), 400);
            ++files;
        }
    }
    if (files == 0) {
        std::fprintf(stderr, "no corpus file given\n");
        return 1;
    }
    std::printf("%d files, %ld inputs, no crash\n", files, runs);
    return 0;
}
