# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's build flags with every hardening feature, for the build a package is made from:
#   CPPFLAGS  fortified string and memory functions (needs an optimised build)
#   CXXFLAGS  stack protector, stack clash protection, control-flow protection (CET)
#   LDFLAGS   read-only relocations, resolved at start (bind-now)
# and a position-independent executable. The flags come from dpkg-buildflags, so a package
# built here follows the distribution's current choice rather than a copy of it.
option(VARNEL_DEBIAN_FLAGS "Build with Debian's build flags and every hardening feature" OFF)

if(VARNEL_DEBIAN_FLAGS)
  if(VARNEL_SANITIZE)
    # The sanitizers intercept the very functions fortify replaces, and the sanitizer build is
    # unoptimised, where fortify does nothing.
    message(FATAL_ERROR "VARNEL_DEBIAN_FLAGS is for the package build; "
                        "the sanitizer build (VARNEL_SANITIZE) stays without it")
  endif()
  find_program(VARNEL_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  set(varnel_wartung "$ENV{DEB_BUILD_MAINT_OPTIONS} hardening=+all")
  foreach(art CPPFLAGS CXXFLAGS LDFLAGS)
    # Run from the source folder, so its path is mapped away in the debugging information.
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${varnel_wartung}"
              ${VARNEL_DPKG_BUILDFLAGS} --get ${art}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(VARNEL_DEBIAN_${art} UNIX_COMMAND "${flags}")
    set(flags_${art} "${flags}")
  endforeach()
  # dpkg before 1.22 (Debian 12) knows neither stack clash protection nor control-flow
  # protection; there they are added as later versions add them.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${varnel_wartung}"
            ${VARNEL_DPKG_BUILDFLAGS} --query-features hardening
    OUTPUT_VARIABLE merkmale COMMAND_ERROR_IS_FATAL ANY)
  include(CheckCXXCompilerFlag)
  set(nachtrag)
  if(NOT merkmale MATCHES "Feature: stackclash")
    list(APPEND nachtrag -fstack-clash-protection)
  endif()
  if(NOT merkmale MATCHES "Feature: branch")
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
      list(APPEND nachtrag -fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
      list(APPEND nachtrag -mbranch-protection=standard)
    endif()
  endif()
  foreach(flag IN LISTS nachtrag)
    string(MAKE_C_IDENTIFIER "VARNEL_KANN${flag}" kann)
    check_cxx_compiler_flag(${flag} ${kann})
    if(${kann})
      list(APPEND VARNEL_DEBIAN_CXXFLAGS ${flag})
    endif()
  endforeach()

  # Level 2 of fortify checks only calls whose buffer size is fixed at compile time, and in
  # this program every such call is proven safe already, so nothing would be checked at run
  # time. Level 3 (GCC 12) also checks buffers whose size is only known at run time (reads at a
  # running offset into a buffer), so it is taken where the compiler has it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    list(TRANSFORM VARNEL_DEBIAN_CPPFLAGS REPLACE "^-D_FORTIFY_SOURCE=2$" "-D_FORTIFY_SOURCE=3")
    string(REPLACE "-D_FORTIFY_SOURCE=2" "-D_FORTIFY_SOURCE=3" flags_CPPFLAGS "${flags_CPPFLAGS}")
  endif()

  list(JOIN VARNEL_DEBIAN_CXXFLAGS " " zeigen_cxx)
  list(JOIN VARNEL_DEBIAN_LDFLAGS " " zeigen_ld)
  message(STATUS "Debian build flags: ${flags_CPPFLAGS} ${zeigen_cxx}; linking: ${zeigen_ld}")
  # After the build type's own flags on the command line, so Debian's choice wins.
  add_compile_options(${VARNEL_DEBIAN_CPPFLAGS} ${VARNEL_DEBIAN_CXXFLAGS})
  add_link_options(${VARNEL_DEBIAN_LDFLAGS})

  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
