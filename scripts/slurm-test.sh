#!/usr/bin/env bash
# Runs `orivane analyze --shard` as a 4-task job array on a real one-node Slurm cluster started
# on this machine, joins the shards' records and logs as docs/analyze.md says, and compares them
# and the result files with a single run. Needs root (it installs Debian's slurm-wlm and munge
# when they are missing, and runs slurmctld and slurmd as root, munged as the munge user). The
# daemons it starts run in the foreground under this script and are stopped by their process ids.
#
#   sudo bash scripts/slurm-test.sh [BUILD_DIR] [PAIRS]
#
# Exit status 0 when the joined shards equal the single run.
set -euo pipefail
build=$(realpath "${1:-build}")
pairs=${2:-200}
orivane="$build/bin/orivane"
gen="$build/bin/orivane_samplegen"
[ "$(id -u)" = 0 ] || { echo "slurm-test: run as root" >&2; exit 2; }
if ! command -v slurmctld >/dev/null || ! command -v munged >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends slurm-wlm munge
fi

work=$(mktemp -d /tmp/orivane-slurm-XXXXXX)
chmod 755 "$work"
pids=()
stop() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap stop EXIT
host=$(hostname -s)
cores=$(nproc)
tasks=4
# Ports of their own, so that no cluster already on the machine is met.
ctld_port=$((17000 + RANDOM % 1000))

# munge: a key of its own and a socket in the work folder.
m="$work/munge"
mkdir -p "$m"
chown munge: "$m"
chmod 700 "$m"
dd if=/dev/urandom of="$m/munge.key" bs=1024 count=1 status=none
chown munge: "$m/munge.key"
chmod 400 "$m/munge.key"
runuser -u munge -- munged --foreground --force --socket="$m/munge.socket" \
    --key-file="$m/munge.key" --log-file="$m/munged.log" --pid-file="$m/munged.pid" \
    --seed-file="$m/munged.seed" >"$m/out.log" 2>&1 &
pids+=($!)

mkdir -p "$work/state" "$work/spool"
export SLURM_CONF="$work/slurm.conf"
cat >"$SLURM_CONF" <<EOF
ClusterName=orivane
SlurmctldHost=$host
SlurmctldPort=$ctld_port
SlurmdPort=$((ctld_port + 1))
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$m/munge.socket
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/slurmctld.log
SlurmdLogFile=$work/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
ReturnToService=2
SlurmdTimeout=30
NodeName=$host CPUs=$cores State=UNKNOWN
PartitionName=all Nodes=$host Default=YES MaxTime=INFINITE State=UP
EOF
for _ in $(seq 100); do [ -S "$m/munge.socket" ] && break; sleep 0.1; done
slurmctld -D -i >"$work/slurmctld.out" 2>&1 &
pids+=($!)
slurmd -D >"$work/slurmd.out" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
    state=$(sinfo -h -n "$host" -o %t 2>/dev/null || true)
    [ "$state" = idle ] && break
    sleep 0.2
done
[ "$state" = idle ] || { echo "slurm-test: the node did not come up ($state)" >&2;
    tail -5 "$work"/slurm*.log >&2; exit 1; }

# The series, the single run and the job array, each in a folder of its own.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$work/series" "$work/single" "$work/shards"
"$gen" "$work/series" --series "$pairs" 200 200
clock="2026-12-15 10:30:00"
(cd "$work/single" && "$orivane" analyze --series "$work/series/s1a.xyp" --out results \
    --clock "$clock" --quiet >records.csv) || true

cat >"$work/shards/job.sh" <<EOF
#!/bin/bash
#SBATCH --job-name=orivane
#SBATCH --array=0-$((tasks - 1))
#SBATCH --cpus-per-task=1
#SBATCH --output=slurm-%A_%a.out
orivane=$orivane
cd $work/shards
"\$orivane" analyze --series $work/series/s1a.xyp --out results -j 1 --clock "$clock" --quiet \\
    --shard \$SLURM_ARRAY_TASK_ID/\$SLURM_ARRAY_TASK_COUNT --log log.\$SLURM_ARRAY_TASK_ID \\
    > shard.\$SLURM_ARRAY_TASK_ID.csv
EOF
start=$(date +%s.%N)
(cd "$work/shards" && sbatch --wait job.sh) || true
end=$(date +%s.%N)

cd "$work/shards"
{ cat shard.0.csv; tail -q -n +2 shard.[1-9]*.csv; } >records.csv
# The log's header is the first line each shard writes; the joined log keeps it once.
{ cat log.0; tail -q -n +2 log.[1-9]*; } >Orivane.Log
fault=0
same() {  # what, file A, file B: equal as sets of lines
    if ! cmp -s <(sort "$2") <(sort "$3"); then
        echo "slurm-test: $1 differ"
        fault=1
    fi
}
same "the records" "$work/single/records.csv" records.csv
same "the logs" "$work/single/results/Orivane.Log" Orivane.Log
for f in "$work/single/results"/*; do
    name=$(basename "$f")
    [ "$name" = Orivane.Log ] && continue
    if ! cmp -s <(sed "s#$work/single#DIR#g" "$f") <(sed "s#$work/shards#DIR#g" "results/$name"); then
        echo "slurm-test: results/$name differs"
        fault=1
    fi
done
ok=$(grep -c ',ok,' records.csv || true)
printf 'slurm-test: %d tasks over %d pairs (%d ok) in %.1f s; %d result files compared\n' \
    "$tasks" "$pairs" "$ok" "$(awk -v a="$start" -v b="$end" 'BEGIN{print b - a}')" \
    "$(find "$work/single/results" -type f ! -name Orivane.Log | wc -l)"
[ "$fault" = 0 ] && echo "slurm-test: the joined shards equal the single run"
exit "$fault"
