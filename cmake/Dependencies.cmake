# What more than one folder needs. A library with a single user is looked for where it is used.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network PrintSupport Sql Svg Widgets)
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
# The same library as Qt's SQLite driver, whose connections get functions of their own.
find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
