// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh folder under the system's temporary directory (or under Basis), removed with
// everything in it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// Copying is deleted, so only one object ever removes a given folder, and only once.
class Temp_Ordner {
public:
    explicit Temp_Ordner(const std::filesystem::path& Basis = std::filesystem::temp_directory_path()) {
        std::string Muster = (Basis / "varnel-XXXXXX").string();
        // mkdtemp swaps the trailing six X's in place for a unique name and creates the folder, so
        // the string's buffer must be writable; on failure the constructor throws and no object
        // exists without a folder.
        if (::mkdtemp(Muster.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        m_pfad = Muster;
    }
    ~Temp_Ordner() {
        std::error_code e;
        // Owner rights go back on the folder first, so remove_all can still clear it after a test
        // took them away; the error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(m_pfad, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, e);
        std::filesystem::remove_all(m_pfad, e);
    }
    Temp_Ordner(const Temp_Ordner&) = delete;
    Temp_Ordner& operator=(const Temp_Ordner&) = delete;

    const std::filesystem::path& Pfad() const { return m_pfad; }
    std::filesystem::path operator/(const std::string& Name) const { return m_pfad / Name; }

    std::string Lesen(const std::string& Name) const {
        std::ifstream f(m_pfad / Name, std::ios::binary);
        if (!f) throw std::runtime_error("cannot read " + Name);
        // The whole file is read in binary mode, so the tests compare every byte, line endings
        // included.
        return {std::istreambuf_iterator<char>(f), {}};
    }
    void Schreiben(const std::string& Name, const std::string& Inhalt) const {
        std::ofstream f(m_pfad / Name, std::ios::binary);
        // Any earlier content of the file is replaced.
        f << Inhalt;
    }

private:
    std::filesystem::path m_pfad;
};
