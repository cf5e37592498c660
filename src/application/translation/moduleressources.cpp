#include "application/translation/moduleressources.h"

#include "foundation/text/chaineressource.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QSaveFile>

#include <zip.h>

#include <memory>

namespace zv {

namespace moduleressources {

struct TModulesCharges {
    QMutex FVerrou;
    QHash<HMODULE, QHash<QString, QByteArray>> FModules;
    HMODULE FProchain = KModuleProgramme + 1;
    HMODULE FInstance = KModuleProgramme;
};

TModulesCharges& Modules() {
    static TModulesCharges m;
    return m;
}

struct TFermetureZip {
    void operator()(zip_t* AZip) const { zip_discard(AZip); }
};

// Every entry of the archive; False when the bytes are not an archive.
bool LireArchive(const QByteArray& AOctets, QHash<QString, QByteArray>& AEntrees) {
    zip_error_t erreur;
    zip_error_init(&erreur);
    zip_source_t* source = zip_source_buffer_create(AOctets.constData(), zip_uint64_t(AOctets.size()), 0, &erreur);
    if (!source) {
        zip_error_fini(&erreur);
        return false;
    }
    std::unique_ptr<zip_t, TFermetureZip> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &erreur));
    zip_error_fini(&erreur);
    if (!archive) {
        zip_source_free(source);
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
            stat.size > zip_uint64_t(AOctets.size()) * 1024 + 65536)
            return false;
        zip_file_t* f = zip_fopen_index(archive.get(), zip_uint64_t(i), 0);
        if (!f)
            return false;
        QByteArray contenu(qsizetype(stat.size), Qt::Uninitialized);
        const zip_int64_t lus = stat.size ? zip_fread(f, contenu.data(), stat.size) : 0;
        zip_fclose(f);
        if (lus != zip_int64_t(stat.size))
            return false;
        AEntrees.insert(QString::fromUtf8(stat.name), contenu);
    }
    return true;
}

} // namespace moduleressources

HMODULE ChargerFichierRessources(const QString& AFichier) {
    QFile f(AFichier);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    QHash<QString, QByteArray> entrees;
    if (!moduleressources::LireArchive(f.readAll(), entrees))
        return 0;
    auto& m = moduleressources::Modules();
    QMutexLocker verrou(&m.FVerrou);
    const HMODULE h = m.FProchain++;
    m.FModules.insert(h, std::move(entrees));
    return h;
}

void LibererFichierRessources(HMODULE AModule) {
    auto& m = moduleressources::Modules();
    QMutexLocker verrou(&m.FVerrou);
    m.FModules.remove(AModule);
}

bool LireRessource(HMODULE AModule, const QString& ANom, QByteArray& AContenu) {
    if (AModule == KModuleProgramme) {
        // The map of the program's strings, rendered from their registration.
        if (ANom != QLatin1String("DRC") || DrcDuProgramme().isEmpty())
            return false;
        AContenu = DrcDuProgramme();
        return true;
    }
    auto& m = moduleressources::Modules();
    QMutexLocker verrou(&m.FVerrou);
    const auto module = m.FModules.constFind(AModule);
    if (module == m.FModules.cend())
        return false;
    const auto ressource = module->constFind(ANom);
    if (ressource == module->cend())
        return false;
    AContenu = *ressource;
    return true;
}

HMODULE InstanceRessources() {
    auto& m = moduleressources::Modules();
    QMutexLocker verrou(&m.FVerrou);
    return m.FInstance;
}

void DefinirInstanceRessources(HMODULE AModule) {
    auto& m = moduleressources::Modules();
    QMutexLocker verrou(&m.FVerrou);
    if (m.FInstance != 0 && m.FInstance != KModuleProgramme && m.FInstance != AModule)
        m.FModules.remove(m.FInstance);
    m.FInstance = AModule;
}

bool EcrireFichierRessources(const QString& AFichier, const QList<QPair<QString, QByteArray>>& ARessources) {
    zip_error_t erreur;
    zip_error_init(&erreur);
    zip_source_t* tampon = zip_source_buffer_create(nullptr, 0, 0, &erreur);
    zip_error_fini(&erreur);
    if (!tampon)
        return false;
    // The archive is built in memory, then written through a temporary file.
    zip_source_keep(tampon);
    QByteArray octets;
    {
        zip_t* archive = zip_open_from_source(tampon, ZIP_TRUNCATE, nullptr);
        if (!archive) {
            zip_source_free(tampon);
            return false;
        }
        bool ok = true;
        for (const auto& [nom, contenu] : ARessources) {
            zip_source_t* s = zip_source_buffer(archive, contenu.constData(), zip_uint64_t(contenu.size()), 0);
            if (!s || zip_file_add(archive, nom.toUtf8().constData(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
                zip_source_free(s);
                ok = false;
                break;
            }
        }
        if (!ok || zip_close(archive) != 0) {
            zip_discard(archive);
            zip_source_free(tampon);
            return false;
        }
        zip_stat_t stat;
        if (zip_source_stat(tampon, &stat) != 0 || zip_source_open(tampon) != 0) {
            zip_source_free(tampon);
            return false;
        }
        octets.resize(qsizetype(stat.size));
        const zip_int64_t lus = zip_source_read(tampon, octets.data(), stat.size);
        zip_source_close(tampon);
        zip_source_free(tampon);
        if (lus != zip_int64_t(stat.size))
            return false;
    }
    QSaveFile f(AFichier);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
        return false;
    return f.commit();
}

} // namespace zv
