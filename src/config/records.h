// The five record files of the configuration, as one include.
#pragma once

#include "config/apt_record.h"
#include "config/config_record.h"
#include "config/dos_date_time.h"
#include "config/forum_record.h"
#include "config/host_record.h"
#include "config/record_file.h"
#include "config/service_record.h"
